/*
 * Starts a calculation and resets it. The constructor and startOver both put the settings in
 * through takeSettings, so a restarted session gets the same treatment as a new one. The state
 * lives in m_core and is shared by reference with the pieces.
 */
#include "CalcSession.h"

#include "RenderOnReturn.h"
#include "catalogue/Catalogue.h"
#include "engine/Repricing.h"

#include <array>

namespace vesk {

namespace {

// The supervision options' captions, looked up once for every session of the process.
const std::array<QString, kSupervisionKinds>& supervisionCaptions() {
    // Filled on first use. A kind without a catalogue row keeps an empty caption.
    static const std::array<QString, kSupervisionKinds> kCaptions = [] {
        std::array<QString, kSupervisionKinds> captions{};
        for (int i = 0; i < kSupervisionKinds; ++i) {
            if (const ServiceRow* row = supervisionRow(i)) {
                captions[static_cast<size_t>(i)] = row->menuCaption;
            }
        }
        return captions;
    }();
    return kCaptions;
}

} // namespace

CalcSession::CalcSession(Boxes& boxes, const WindowGeometry& geometry,
                         std::int16_t standardHourPrice, double vatRate,
                         WindowDerivation derivation)
    : m_core(boxes, geometry, derivation) {
    takeSettings(standardHourPrice, vatRate);
    m_core.render();
}

// Defined here because it reads the session's private m_core, which it may do as a friend.
RenderOnReturn::RenderOnReturn(CalcSession& session)
    : RenderOnReturn(session.m_core) {}

void CalcSession::startOver(std::int16_t standardHourPrice, double vatRate) {
    const RenderOnReturn rendered{m_core};
    // Assigned in place, since pieces such as BoundsInForce hold references to this very object.
    m_core.state() = CalcState{};
    // Otherwise the previous service's row would stay remembered, and the next keepInForce could
    // write its bounds into the fresh state.
    m_bounds.forget();
    // Must follow the reset, which would wipe the settings and the captions.
    takeSettings(standardHourPrice, vatRate);
}

// The settings into a state that is as a new session starts it.
void CalcSession::takeSettings(std::int16_t standardHourPrice, double vatRate) {
    CalcState& state = m_core.state();
    state.standardHourPrice = standardHourPrice;
    state.vatRate = vatRate;
    setHourPrice(state, standardHourPrice, QString::number(standardHourPrice));
    state.supervisionCaptions = supervisionCaptions();
}

} // namespace vesk
