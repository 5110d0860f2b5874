#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

// The figures of a calculation as the window shows them, kept in a job file for checking
// that opening it again prices it the same way.
namespace vesk {

struct CalcState;

struct ShownResults {
    QList<std::pair<QString, QString>> figures; // label, the text shown

    bool operator==(const ShownResults&) const = default;
};

// One figure whose stored and recomputed texts differ.
struct FigureDifference {
    QString label;
    QString stored;
    QString recomputed;
};

ShownResults shownResults(const CalcState& state);
QJsonObject resultsToJson(const ShownResults& results);
ShownResults resultsFromJson(const QJsonObject& object);
// The figures that differ, in the order of `recomputed`; a figure missing on one side
// counts as empty there.
QList<FigureDifference> differences(const ShownResults& stored, const ShownResults& recomputed);

} // namespace vesk
