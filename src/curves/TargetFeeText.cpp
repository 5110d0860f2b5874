/*
 * Puts the figures of a target fee and its plan into Croatian text, without calculating anything.
 * Values the analysis left unset produce no line, so the number of lines varies with the service
 * and the state of the calculation. targetPlanText() builds on targetRouteText() and adds the
 * resulting amount only where the plan carries one.
 */
#include "TargetFeeText.h"

#include "engine/NumberFormat.h"

#include <QStringBuilder>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

QString money(double value, const QString& currency) {
    // With QStringBuilder the % operator yields a builder object; the QString return type turns it
    // into a string before the temporaries are gone.
    return formatNumber(value, NumberPattern::Cents) % u' ' % currency;
}

QString percent(double value) {
    return formatNumber(value, NumberPattern::Percent2) % u" %"_s;
}

} // namespace

QStringList targetFeeLines(const TargetFeeInput& input, const TargetFeeAnalysis& analysis,
                           const QString& currency) {
    QStringList lines{u"Ciljana cijena: "_s % money(input.fee, currency)};
    // Unset for a percentage fee or a zero hour price.
    if (analysis.normHours) {
        lines << u"Norma sati po sadašnjoj cijeni ("_s % money(input.hourPrice, currency) %
                     u"): "_s % formatNumber(*analysis.normHours, NumberPattern::Tenths);
    }
    if (analysis.hourPriceAtChosen) {
        lines << u"Cijena norma sata za odabranih "_s %
                     formatNumber(input.chosenNs, NumberPattern::Grouped) % u" Ns: "_s %
                     money(*analysis.hourPriceAtChosen, currency);
    }
    if (analysis.percentOfLowest) {
        lines << u"Prema najnižem iznosu ("_s % money(analysis.lowest, currency) % u"): "_s %
                     percent(*analysis.percentOfLowest);
    }
    // With equal totals this line would repeat the one for the lowest amount; the position below
    // is then unset as well.
    if (analysis.percentOfHighest && analysis.highest != analysis.lowest) {
        lines << u"Prema najvišem iznosu ("_s % money(analysis.highest, currency) % u"): "_s %
                     percent(*analysis.percentOfHighest);
    }
    if (analysis.position) {
        lines << u"Položaj između najnižeg (0 %) i najvišeg (100 %) iznosa: "_s %
                     percent(*analysis.position);
    }
    return lines;
}

// A fee exactly on either limit gives an empty text. The two conditions exclude each other, as
// analyseTargetFee() puts the totals in order.
QString targetFeeWarning(const TargetFeeAnalysis& analysis) {
    if (analysis.belowLowest) {
        return u"UPOZORENJE: ciljana cijena je ispod najnižeg iznosa prema Pravilniku!"_s;
    }
    if (analysis.aboveHighest) {
        return u"Ciljana cijena je iznad najvišeg iznosa prema Pravilniku."_s;
    }
    return {};
}

QString targetPlanText(const TargetPlan& plan, const QString& currency) {
    QString route = targetRouteText(plan, currency);
    // Plans from planTargetFee() have no amount, so only the command is shown; a refusal comes
    // back unchanged.
    if (plan.route == TargetRoute::None || !plan.amount) {
        return route;
    }
    return route % u", iznos izračuna bit će "_s %
           formatNumber(*plan.amount, NumberPattern::GroupedCents) % u' ' % currency;
}

QString targetRouteText(const TargetPlan& plan, const QString& currency) {
    switch (plan.route) {
    case TargetRoute::GeneralDecrease:
        return u"Primijeni: opće umanjenje Ns za "_s % plan.answer % u" %"_s;
    case TargetRoute::GeneralIncrease:
        return u"Primijeni: opće uvećanje Ns za "_s % plan.answer % u" %"_s;
    case TargetRoute::OneOffHourPrice:
        return u"Primijeni: jednokratna cijena norma sata "_s % plan.answer % u' ' % currency;
    // Leaves the switch for the refusal, the only text a plan without a route has.
    case TargetRoute::None:
        break;
    }
    return plan.refusal;
}

} // namespace vesk
