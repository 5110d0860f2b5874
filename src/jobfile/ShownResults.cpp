/*
 * Lists a calculation's figures as labelled texts, converts that list to and from JSON, and
 * compares a stored list with a recomputed one. The label is the only key between the two lists,
 * so a changed label in shownResults() makes files saved earlier show differences. Labels read
 * from JSON are first brought to the form that phaseLabel() gives.
 */
#include "ShownResults.h"

#include "FileText.h"
#include "engine/CalcState.h"

#include <QHash>
#include <QJsonArray>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

// A phase by its number and name; the names of the catalogue carry their number already.
QString phaseLabel(int index, const QString& name) {
    const QString number = u"%1. "_s.arg(index + 1);
    // With index 4, "Glavni projekt" becomes "5. Glavni projekt", and a name that already starts
    // with "5. " is left alone.
    return name.startsWith(number) ? name : number + name;
}

// Files saved before the phase's number was written once label it "5. 5. Glavni projekt".
// Every repeat goes, so that what is read writes back to a label that reads the same.
QString withoutDoubledNumber(const QString& label) {
    const qsizetype dot = label.indexOf(u". "_s);
    // Only a prefix of one or two characters can be a phase number; a label without ". " gives -1
    // and is returned unchanged.
    if (dot < 1 || dot > 2) {
        return label;
    }
    const QStringView number = QStringView(label).left(dot + 2);
    qsizetype rest = dot + 2;
    // For "10. 10. 10. X" the prefix is "10. ", four characters long; `rest` moves from 4 to 8 to
    // 12, and the result is "10. X".
    while (QStringView(label).mid(rest).startsWith(number)) {
        rest += number.size();
    }
    return label.left(dot + 2) + label.mid(rest);
}

} // namespace

ShownResults shownResults(const CalcState& state) {
    ShownResults results;
    auto add = [&results](const QString& label, const QString& text) {
        results.figures.append({label, text});
    };
    add(u"Cijena NS"_s, state.hourPriceText);
    for (int i = 0; i < state.phaseCount; ++i) {
        const PhaseRow& phase = state.phases[static_cast<size_t>(i)];
        const QString name = phaseLabel(i, phase.name);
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
        figures.append(QJsonArray{label, text});
    }
    return QJsonObject{{u"figures"_s, figures}};
}

ShownResults resultsFromJson(const QJsonObject& object) {
    ShownResults results;
    for (const QJsonValue figure : object.value(u"figures"_s).toArray()) {
        // A malformed entry does not stop the reading: what is not an array or not a text is read
        // as empty.
        const QJsonArray pair = figure.toArray();
        results.figures.append(
            {withoutDoubledNumber(pair.at(0).toString()), pair.at(1).toString()});
    }
    return results;
}

QList<FigureDifference> differences(const ShownResults& stored, const ShownResults& recomputed) {
    // The first of each label; a file may hold any number of figures.
    auto byLabel = [](const ShownResults& results) {
        QHash<QString, QString> texts;
        for (const auto& [label, text] : results.figures) {
            if (!texts.contains(label)) {
                texts.insert(label, text);
            }
        }
        return texts;
    };
    const QHash<QString, QString> storedTexts = byLabel(stored);
    const QHash<QString, QString> recomputedTexts = byLabel(recomputed);
    QList<FigureDifference> found;
    for (const auto& [label, text] : recomputed.figures) {
        // A label the file lacks gives an empty text, so it counts as a difference only if the
        // recomputed text is not empty.
        const QString before = storedTexts.value(label);
        if (before != text) {
            found.append({label, fileText(before), text});
        }
    }
    // Figures found only in the file come last, with an empty recomputed text, and are listed even
    // when their stored text is empty.
    for (const auto& [label, text] : stored.figures) {
        if (!recomputedTexts.contains(label)) {
            found.append({fileText(label), fileText(text), QString()});
        }
    }
    return found;
}

} // namespace vesk
