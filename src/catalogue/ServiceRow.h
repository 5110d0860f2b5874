#pragma once

#include "engine/PricingKind.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

// One row of the service catalogue: what the regulation fixes for a service
// (phases, shares, range, category limits) and the texts the window shows.
namespace vesk {

enum class ServiceFamily { Design, SpatialPlan, Supervision, Consulting };

struct ServiceRow {
    ServiceFamily family = ServiceFamily::Design;
    QStringList
        menuPath; // menu and submenus with their "&" marks: {"&Građ. inž.", "&Niskogradnja"}
    QString menuCaption; // "&" before the access key
    QString code;        // serviceCode, or supervisionKind for supervision rows 0-13
    QString title;
    QStringList phaseNames;
    std::vector<int> phaseShares; // percent, sums to 100
    std::int64_t lowKn = 0;       // kuna; accounting units for spatial plans
    std::int64_t highKn = 0;
    std::array<std::int64_t, 3> limitKn{0, 0, 0}; // category I, I-II, I-III refused from; 0 = none
    int topCategory = 0;                          // 0, 3, 4, 5 or 6
    bool scaleChoice = false;
    bool scaleStartsUnchosen = false; // choosing the row clears a scale chosen before
    PricingKind pricing = PricingKind::NormHours;
    QString helpTopic;
    int supervisionIndex = -1; // optNdz(i) of a supervision row, else -1

    int phaseCount() const { return static_cast<int>(phaseNames.size()); }
};

} // namespace vesk
