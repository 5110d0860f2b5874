/*
 * Builds the labels of axes and series from the kind of curve, so that a fee is named by its
 * currency and other kinds by norm hours.
 */
#include "CurveNames.h"

#include <QStringBuilder>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

// The space comes with the name, so an unnamed series gives "donji Ns" without a leading blank.
QString seriesPrefix(const CurveSeries& series) {
    return series.name.isEmpty() ? QString() : series.name + u' ';
}

} // namespace

bool isFee(const CurveSamples& samples) {
    return samples.kind == CurveKind::PercentageFee;
}

QString valueAxisName(const CurveSamples& samples) {
    // Accounting units carry no currency, so this kind is told apart first.
    return samples.kind == CurveKind::UnitNormHours
               ? u"Obračunske jedinice (o.j.)"_s
               : u"Proračunska vrijednost ("_s % samples.currency % u')';
}

QString heightAxisName(const CurveSamples& samples) {
    return isFee(samples) ? u"Naknada ("_s % samples.currency % u')' : u"Norma sati (Ns)"_s;
}

QString lowerSeriesName(const CurveSamples& samples, const CurveSeries& series) {
    return seriesPrefix(series) % (isFee(samples) ? u"naknada"_s : u"donji Ns"_s);
}

QString upperSeriesName(const CurveSeries& series) {
    return seriesPrefix(series) % u"gornji Ns"_s;
}

} // namespace vesk
