/*
 * Turns a menu path, a plain path or a catalogue row into a started service in the shared state.
 * Both chooseMenuEntry overloads meet in chooseRow, and selectService then branches by family,
 * handing supervision and consulting to their own classes. The design and plan branches first take
 * over the row, then call resetSelection, then build up regions, input, currency and bounds.
 * Whatever resetSelection clears must therefore be set after it.
 */
#include "ServiceSelection.h"

#include "InputHeadings.h"
#include "RenderOnReturn.h"
#include "SelectionMessages.h"
#include "ServiceStart.h"
#include "catalogue/Catalogue.h"
#include "catalogue/FamilyDefaults.h"
#include "engine/ComputeDriver.h"
#include "engine/NumberFormat.h"
#include "engine/Repricing.h"
#include "model/BoxPosition.h"

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

// A menu entry as its plain path: "Arhitekti/Projekti zgrada".
QString plainEntry(const QStringList& menuPath, QStringView caption) {
    QStringList parts = menuPath;
    parts.append(caption.toString());
    // Strips each "&" from the joined text, menu names and caption alike, so that "&Nadzor i
    // savjet" with "&Nadzor" gives "Nadzor i savjet/Nadzor", the form the plain-path overload
    // compares.
    return parts.join(u'/').remove(u'&');
}

} // namespace

bool ServiceSelection::chooseMenuEntry(const QStringList& menuPath, QStringView caption) {
    const RecordedEntry recorded(m_steps.core.recorder(), RecordedAction::Service,
                                 [&] { return QJsonArray{plainEntry(menuPath, caption)}; });
    const RenderOnReturn rendered{m_steps.core};
    // Matched before the catalogue lookup, because this entry opens the panel and chooses no
    // service row.
    if (menuPath.size() == 1 && menuPath.first() == QStringView(kSupervisionMenu) &&
        caption == QStringView(kSupervisionPanelEntry)) {
        m_supervision.openSupervisionPanel();
        return true;
    }
    return chooseRow(findMenuEntry(menuPath, caption));
}

bool ServiceSelection::chooseMenuEntry(QStringView plainPath) {
    const RecordedEntry recorded(m_steps.core.recorder(), RecordedAction::Service,
                                 [&] { return QJsonArray{plainPath.toString()}; });
    const RenderOnReturn rendered{m_steps.core};
    if (plainPath == u"Nadzor i savjet/Nadzor") {
        m_supervision.openSupervisionPanel();
        return true;
    }
    return chooseRow(findMenuEntryPlain(plainPath));
}

// A supervision option is reached through its panel.
bool ServiceSelection::chooseRow(const ServiceRow* row) {
    if (row == nullptr) {
        return false;
    }
    // chooseSupervisionKind returns without effect while the panel is hidden, so it has to be open
    // first. A panel already open is left alone, since opening it again would drop the current
    // kind and its results.
    if (row->family == ServiceFamily::Supervision && !m_state.supervisionPanelShown) {
        m_supervision.openSupervisionPanel();
    }
    selectService(*row);
    return true;
}

void ServiceSelection::selectService(const ServiceRow& row) {
    const RecordedEntry recorded(m_steps.core.recorder(), RecordedAction::Service, [&] {
        return QJsonArray{plainEntry(row.menuPath, row.menuCaption)};
    });
    const RenderOnReturn rendered{m_steps.core};
    switch (row.family) {
    case ServiceFamily::Design:
        selectDesign(row);
        break;
    case ServiceFamily::SpatialPlan:
        selectSpatialPlan(row);
        break;
    case ServiceFamily::Supervision:
        // Only the index is handed on; chooseSupervisionKind looks the row up again by it.
        m_supervision.chooseSupervisionKind(row.supervisionIndex);
        break;
    case ServiceFamily::Consulting:
        m_consulting.chooseConsulting(row);
        break;
    }
}

void ServiceSelection::resetSelection() {
    const RenderOnReturn rendered{m_steps.core};
    // Has to come before resetCategories, which enables category k when k + 1 <= topCategory: with
    // 5, indexes 0 to 4 open and index 5 closes.
    m_state.topCategory = 5;
    clearResults(m_state);
    m_steps.input.resetCategories();
    hideRegions(m_state);
    m_state.inputShown = false;
    m_state.shownRange.reset();
    m_state.feeRatioShown = false;
    m_state.deviationNote.clear();
    m_state.adjustmentNote.clear();
    m_state.adjustmentNoteShown = false;
    m_state.step = Step::ChooseService;
    m_state.title.clear();
    m_state.adjustFactor = 1.0;
    m_state.helpTopic.clear();
    m_state.pvLow = 0;
    m_state.pvHigh = 0;
    m_state.categoryLimit = {0, 0, 0};
    m_state.supervision = false;
    // The callers set the new row's bounds after this reset; set earlier, they would be forgotten
    // here.
    m_steps.bounds.forget();
}

void ServiceSelection::disableCategoriesAbove(int topCategory) {
    // The count doubles as the first zero-based index to close: 3 closes indexes 3 and 4, while 5
    // or more closes none.
    for (int k = topCategory; k < 5; ++k) {
        m_state.categoryEnabled[static_cast<size_t>(k)] = false;
    }
}

// Names, shares and count from the row; rows it does not use keep the family's names.
void ServiceSelection::applyPhases(const ServiceRow& row) {
    const QStringList defaults = defaultPhaseNames(row.family);
    for (int i = 0; i < kMaxPhases; ++i) {
        PhaseRow& phase = m_state.phases[static_cast<size_t>(i)];
        if (i < row.phaseCount()) {
            phase.name = row.phaseNames[i];
            phase.sharePercent = row.phaseShares[static_cast<size_t>(i)];
        } else if (i < defaults.size()) {
            // An unused row gets its name back but keeps the share of an earlier service;
            // phaseCount, set below, tells how many rows are in use.
            phase.name = defaults[i];
        }
    }
    m_state.phaseCount = row.phaseCount();
}

void ServiceSelection::selectDesign(const ServiceRow& row) {
    takeServiceOf(m_state, row);
    // Set ahead of the currency steps, because WorkingCurrency passes it on when it enters or
    // leaves the fixed euro rate.
    m_state.unitBased = false;
    resetSelection();

    const QStringList defaults = defaultPhaseNames(ServiceFamily::Design);
    for (int i = 0; i < kMaxPhases && i < defaults.size(); ++i) {
        m_state.phases[static_cast<size_t>(i)].name = defaults[i];
    }
    // This count and the top category below are provisional and give way to the row's own values
    // further down. A window model read while the kuna question is open is derived from the
    // provisional ones.
    m_state.phaseCount = kMaxPhases;
    m_state.topCategory = 5;

    m_state.categoryColumns = 5;
    m_state.categoriesShown = true;
    m_state.categoryEnabled[3] = true;
    m_state.categoryEnabled[4] = true;

    m_state.phasesShown = true;
    m_state.inputHeading = kBudgetValueHeading;
    m_state.inputShown = true;
    // resetSelection has hidden the scales, so a text that changes here takes the branch of
    // changeInput that resets categories and results. If the text stays the same, changeInput
    // returns at once and the reset above has to suffice.
    m_steps.input.changeInput(QString());
    m_state.step = Step::ValueThenCategory;

    m_state.enterComputes = false;
    if (m_state.inEuro()) {
        m_steps.currency.startIn();
    } else {
        m_steps.currency.leaveFixedEuroRate();
        // Asked before the conversion is forgotten, because askContinueInKuna shows its box only
        // when converted() holds.
        m_steps.currency.askContinueInKuna();
        m_state.currency.forgetConversion();
        m_state.currency.countUnitsAsKuna();
    }

    m_state.title = row.title;
    applyPhases(row);
    m_state.topCategory = row.topCategory;
    disableCategoriesAbove(row.topCategory);
    m_steps.bounds.set(row, true);
    m_state.helpTopic = row.helpTopic;

    // Runs last so that it overrides the row's top category. Raising topCategory matters as much
    // as opening index 5: the next changed value calls resetCategories, which keeps the sixth
    // category open only because 6 <= 6.
    if (m_state.pricing == PricingKind::ElectricalDesign) {
        m_state.categoryColumns = 6;
        m_state.topCategory = 6;
        m_state.categoryEnabled[5] = true;
    }
}

void ServiceSelection::selectSpatialPlan(const ServiceRow& row) {
    takeServiceOf(m_state, row);
    // As in selectDesign, this precedes the currency steps; here it tells them that the service
    // counts in accounting units.
    m_state.unitBased = true;
    resetSelection();

    applyPhases(row);
    // With 0, resetCategories enables none, since even the first category needs a top of at least
    // 1.
    m_state.topCategory = 0;
    m_state.categoryLimit = {0, 0, 0};

    // Plans are priced in the working currency; in kuna, at the standard price.
    if (m_state.inEuro()) {
        m_steps.currency.startIn();
    } else {
        setHourPrice(m_state, m_state.standardHourPrice,
                     QString::number(m_state.standardHourPrice));
        m_state.currency.startInKuna();
    }

    m_state.phasesShown = true;
    m_state.categoriesShown = false;
    m_state.scalesShown = false;

    m_state.step = Step::UnitsThenCompute;
    m_state.inputHeading = kAccountingUnitsHeading;
    m_state.inputShown = true;
    m_state.currency.startPlanInUnits();
    m_steps.input.changeInput(QString());

    m_state.enterComputes = true;
    m_state.requestFocus(FocusTarget::InputBox);

    m_state.title = row.title;
    m_steps.bounds.set(row, false);
    m_state.helpTopic = row.helpTopic;
    if (row.scaleChoice) {
        // Switched on only after changeInput has emptied the box. From here on, a changed value
        // resets the scale choice instead of the categories and results.
        m_state.scalesShown = true;
        m_state.step = Step::UnitsThenScale;
        if (row.scaleStartsUnchosen) {
            // Zero is the unchosen state, the one changeInput also returns to when a new value is
            // typed.
            m_state.mapScale = 0;
            m_state.scaleEnabled = {true, true, true};
        }
    }
}

} // namespace vesk
