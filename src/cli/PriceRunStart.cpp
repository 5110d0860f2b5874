/*
 * Brings a PriceRun to the point where run() can begin, either newly built or reused for the next
 * request. Both ways end in begin(), which makes the commands and the job anew and sets the
 * currency, so whatever differs between requests has to be reset before it.
 */
#include "PriceRun.h"

namespace vesk::cli {

// Only the address of the request is kept, so it must outlive the run. The channel and the session
// are built on members declared before them, which fixes the order of the declarations.
PriceRun::PriceRun(const PriceRequest& request, const CliSettings& settings, CliPdf pdf)
    : m_request(&request)
    , m_settings(settings)
    , m_pdf(std::move(pdf))
    , m_world(m_geometry, settings.stamp.today)
    , m_deviations(request.deviation.value_or(QString()), request.reduce)
    , m_channel(m_boxes, m_deviations, m_world, m_world)
    , m_session(m_channel.boxes, m_geometry, settings.standardHourPrice,
                request.vatRate.value_or(settings.vatRate), WindowDerivation::OnRead) {
    begin();
}

void PriceRun::startOver(const PriceRequest& request) {
    m_request = &request;
    // The job was made from the commands, so it goes first.
    m_job.reset();
    m_commands.reset();
    m_boxes.forget();
    m_geometry = DesignGeometry();
    m_deviations = CliDeviations(request.deviation.value_or(QString()), request.reduce);
    m_channel.recorder.forget();
    // Recording stops while the session starts over; begin() turns it on again if this request
    // needs it.
    m_session.setRecorder(nullptr);
    m_session.startOver(m_settings.standardHourPrice, request.vatRate.value_or(m_settings.vatRate));
    // This counts into the list of boxes just forgotten; an old count would hide the new run's
    // first refusals.
    m_boxesSeen = 0;
    m_stepOption.clear();
    m_stepValue.reset();
    m_reportBytes.reset();
    begin();
}

void PriceRun::begin() {
    m_commands.emplace(m_session, CommandsEnvironment{{},
                                                      {},
                                                      m_world,
                                                      m_channel.help,
                                                      m_channel.settings,
                                                      m_world,
                                                      m_channel.deviations,
                                                      m_world,
                                                      m_settings.stamp.version});
    m_job.emplace(m_session, *m_commands, m_channel, m_settings.stamp.version);
    // What the run did is kept only for a job file, saved or carried by the PDF.
    if (m_request->savePath || m_request->pdfPath) {
        m_session.setRecorder(&m_channel.recorder);
    }
    m_session.workingCurrency().use(m_request->currency.value_or(m_settings.workingCurrency),
                                    m_settings.euroHourPrice);
}

} // namespace vesk::cli
