/*
 * Turns a calculation's state into an ordered list of labelled texts, converts that list to and
 * from JSON, and finds where two lists differ. Figures are paired by label, so rewording a label
 * here makes older stored figures count as missing. Texts are compared, not numbers, so a change
 * of formatting is a difference too.
 */
#include "ShownResults.h"

#include "engine/CalcState.h"

#include <QJsonArray>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

ShownResults shownResults(const CalcState& state) {
    ShownResults results;
    auto add = [&results](const QString& label, const QString& text) {
        results.figures.append({label, text});
    };
    add(u"Cijena NS"_s, state.hourPriceText);
    for (int i = 0; i < state.phaseCount; ++i) {
        const PhaseRow& phase = state.phases[static_cast<size_t>(i)];
        // The number keeps labels distinct when two phases share a name; find would otherwise stop
        // at the first.
        const QString name = u"%1. %2"_s.arg(i + 1).arg(phase.name);
        add(name + u" – uključena"_s, phase.enabled ? u"da"_s : u"ne"_s);
        add(name + u" – NS"_s, phase.ns.text());
        add(name + u" – iznos"_s, phase.amountChosen.text());
    }
    add(u"Najniži iznos"_s, state.totalMin.text());
    add(u"Najviši iznos"_s, state.totalMax.text());
    add(u"Norma sati"_s, state.chosenNs.text());
    add(u"Odabrani iznos"_s, state.chosenAmount.text());
    return results;
}

QJsonObject resultsToJson(const ShownResults& results) {
    QJsonArray figures;
    for (const auto& [label, text] : results.figures) {
        // Pairs in an array keep the order shown, whereas a QJsonObject would sort by label.
        figures.append(QJsonArray{label, text});
    }
    return QJsonObject{{u"figures"_s, figures}};
}

ShownResults resultsFromJson(const QJsonObject& object) {
    ShownResults results;
    // Malformed input is not refused: a missing list gives no figures, and a missing or non-string
    // part becomes an empty text.
    for (const QJsonValue figure : object.value(u"figures"_s).toArray()) {
        const QJsonArray pair = figure.toArray();
        results.figures.append({pair.at(0).toString(), pair.at(1).toString()});
    }
    return results;
}

QList<FigureDifference> differences(const ShownResults& stored, const ShownResults& recomputed) {
    auto find = [](const ShownResults& results, const QString& label) -> const QString* {
        for (const auto& [name, text] : results.figures) {
            if (name == label) {
                return &text;
            }
        }
        return nullptr;
    };
    auto textOf = [&find](const ShownResults& results, const QString& label) {
        const QString* text = find(results, label);
        return text != nullptr ? *text : QString();
    };
    QList<FigureDifference> found;
    for (const auto& [label, text] : recomputed.figures) {
        const QString before = textOf(stored, label);
        if (before != text) {
            found.append({label, before, text});
        }
    }
    // Picks up labels only the stored side has. Stored A=5 against recomputed B=7 gives B (empty,
    // 7) first, then A (5, empty).
    for (const auto& [label, text] : stored.figures) {
        if (find(recomputed, label) == nullptr) {
            found.append({label, text, QString()});
        }
    }
    return found;
}

} // namespace vesk
