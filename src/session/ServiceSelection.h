#pragma once

#include "ConsultingChoice.h"
#include "ServiceStart.h"
#include "SupervisionChoice.h"
#include "catalogue/ServiceRow.h"

#include <QStringList>
#include <QStringView>

// The service menus: a design service, a study or a spatial plan chosen here, a supervision
// kind or a consulting entry handed on to its choice, and what every choice resets.
namespace vesk {

class ServiceSelection {
public:
    ServiceSelection(const ServiceSteps& steps, SupervisionChoice& supervision,
                     ConsultingChoice& consulting)
        : m_steps(steps)
        , m_state(steps.core.state())
        , m_supervision(supervision)
        , m_consulting(consulting) {}

    // An entry of the service menus or "&Nadzor" under "&Nadzor i savjet"; a supervision
    // option's path opens the panel first. False when no such entry exists.
    bool chooseMenuEntry(const QStringList& menuPath, QStringView caption);
    // The same by the plain path without "&" marks: "Arhitekti/Projekti zgrada",
    // "Nadzor i savjet/Nadzor", "Nadzor i savjet/Nadzor/zgrada".
    bool chooseMenuEntry(QStringView plainPath);
    void selectService(const ServiceRow& row); // any family
    void resetSelection();

private:
    bool chooseRow(const ServiceRow* row);
    void selectDesign(const ServiceRow& row);
    void selectSpatialPlan(const ServiceRow& row);
    void applyPhases(const ServiceRow& row);
    void disableCategoriesAbove(int topCategory);

    ServiceSteps m_steps;
    CalcState& m_state;
    SupervisionChoice& m_supervision;
    ConsultingChoice& m_consulting;
};

} // namespace vesk
