#pragma once

#include "FixedClock.h"
#include "documents/Clock.h"
#include "engine/CalcState.h"
#include "model/WindowModel.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

// Test output shows texts as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// Calculations as the window shows them once the user has chosen a variant, one per kind of
// service the documents treat differently, and the fakes the document commands need.
namespace vesk::testing_support {

struct Calculation {
    CalcState state;
};

// "Avisoko", category II, the middle variant after a deviation of -40 % and a general
// decrease of 10 %, under a typed job name with Croatian letters.
Calculation buildingDesign();
// "PPUPUN" at the scale 1:1000, lowest variant, the name box still at its placeholder.
Calculation urbanPlanAtScale();
Calculation consultingArchitects(); // "KonzA", middle variant
Calculation consultingElectrical(); // "KonzE", its percentage fee
// "KonzA" in euro at the fixed rate, middle variant at 45,50 € an hour.
Calculation euroConsultingArchitects();
// "Avisoko" in euro at 13,27 € an hour, 2 000 000 €, category IV, middle variant.
Calculation euroBuildingDesign();
Calculation electricalSupervision(); // "NEinst", its percentage fee
Calculation electricalDesign();      // "Einst", category I
Calculation buildingSupervision();   // supervision of buildings, category III, highest variant

// The calculation with the chosen amount shown as `text` (for example "1.000,40").
Calculation withChosenAmount(Calculation calculation, const QString& text);

inline const QString kTestVersion = QStringLiteral("1.2.0");

// The file's bytes; empty when it cannot be read.
QByteArray fileBytes(const QString& path);

// The golden file of tests/data/documents.
QString goldenPath(const QString& name);

// Compares bytes with a golden file; on a difference the actual bytes are left beside the
// build (as <name>.actual) for a diff.
::testing::AssertionResult matchesGolden(const QByteArray& actual, const QString& name);

} // namespace vesk::testing_support
