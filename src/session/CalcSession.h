#pragma once

#include "ActionRecorder.h"
#include "BoundsInForce.h"
#include "Computation.h"
#include "ConsultingChoice.h"
#include "CurrencyConversion.h"
#include "Deviation.h"
#include "NameBox.h"
#include "NormHourEntries.h"
#include "OptionClicks.h"
#include "PriceAnswers.h"
#include "PriceStrip.h"
#include "ServiceSelection.h"
#include "SessionCore.h"
#include "SupervisionChoice.h"
#include "ValueInput.h"
#include "WindowRequests.h"
#include "WorkingCurrency.h"
#include "engine/CalcState.h"
#include "model/Boxes.h"
#include "model/PositionedBoxes.h"
#include "model/WindowGeometry.h"
#include "model/WindowModel.h"

#include <cstdint>

// The one calculation of the window and the window model that shows it. Every front end
// drives it through its pieces, one for each part of the user's road (the service menus, the
// input box, the options, the price strip, the currency, the adjustments' answers); each
// entry point of a piece leaves the window model up to date.
namespace vesk {

class CalcSession {
public:
    CalcSession(Boxes& boxes, const WindowGeometry& geometry, std::int16_t standardHourPrice = 100,
                double vatRate = 25.0, WindowDerivation derivation = WindowDerivation::OnRender);
    CalcSession(const CalcSession&) = delete;
    CalcSession& operator=(const CalcSession&) = delete;

    const CalcState& state() const { return m_core.state(); }
    // The calculation as the next computation sees it: the range and the category limits
    // converted for the present kunaFactor (a conversion of the currency leaves them behind).
    CalcState stateWithBoundsInForce() const { return m_bounds.stateInForce(); }
    // The window model of the present state; read only.
    const WindowModel& window() const { return m_core.window(); }
    // The window model to be derived from the state (see SessionCore::render).
    void render() { m_core.render(); }
    PositionedBoxes& boxes() { return m_core.boxes(); }
    // Told of every entry point the user reaches, of the commands' too; none by default.
    void setRecorder(ActionRecorder* recorder) { m_core.setRecorder(recorder); }
    ActionRecorder* recorder() const { return m_core.recorder(); }
    // The calculation as a new session starts it, with these settings.
    void startOver(std::int16_t standardHourPrice, double vatRate);

    ServiceSelection& selection() { return m_selection; }      // the service menus
    SupervisionChoice& supervision() { return m_supervision; } // "&Nadzor"
    ConsultingChoice& consulting() { return m_consulting; }    // "&Savjetovanje"
    ValueInput& input() { return m_input; }                    // txtPV
    OptionClicks& options() { return m_options; }              // optK, optM
    const OptionClicks& options() const { return m_options; }
    NameBox& nameBox() { return m_nameBox; }             // the job's name
    PriceStrip& priceStrip() { return m_priceStrip; }    // picCijena, chkF
    Computation& computation() { return m_computation; } // button 0, Enter
    WorkingCurrency& workingCurrency() { return m_workingCurrency; }
    CurrencyConversion& conversion() { return m_conversion; } // buttons 1 and 2
    const CurrencyConversion& conversion() const { return m_conversion; }
    PriceAnswers& prices() { return m_prices; }
    NormHourEntries& normHours() { return m_normHours; }
    Deviation& deviation() { return m_deviation; }
    WindowRequests& requests() { return m_requests; }

private:
    friend class RenderOnReturn;
    friend struct testing_support::StateEditor;

    void takeSettings(std::int16_t standardHourPrice, double vatRate);

    // Each piece after those it uses.
    SessionCore m_core;
    BoundsInForce m_bounds{m_core};
    Computation m_computation{m_core, m_bounds};
    CurrencyConversion m_conversion{m_core};
    WorkingCurrency m_workingCurrency{m_core, m_conversion};
    ValueInput m_input{m_core};
    OptionClicks m_options{m_core, m_computation};
    NameBox m_nameBox{m_core};
    PriceStrip m_priceStrip{m_core};
    ServiceSteps m_serviceSteps{m_core, m_bounds, m_input, m_workingCurrency};
    SupervisionChoice m_supervision{m_serviceSteps};
    ConsultingChoice m_consulting{m_serviceSteps};
    ServiceSelection m_selection{m_serviceSteps, m_supervision, m_consulting};
    PriceAnswers m_prices{m_core};
    NormHourEntries m_normHours{m_core, m_input};
    Deviation m_deviation{m_core, m_computation};
    WindowRequests m_requests{m_core};
};

} // namespace vesk
