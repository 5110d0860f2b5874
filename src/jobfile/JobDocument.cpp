/*
 * Ties a calculation to its file. The settings at the start are captured once and written with the
 * recorded actions and the figures shown at the moment of writing. save() and adopt() both set the
 * path, the actions and the file identity that modified() and fileChangedElsewhere() compare with
 * later.
 */
#include "JobDocument.h"

#include "JobChannel.h"
#include "commands/Commands.h"
#include "documents/AtomicFile.h"
#include "documents/DocumentRecords.h"
#include "session/CalcSession.h"

namespace vesk {

JobDocument::JobDocument(CalcSession& session, Commands& commands, JobChannel& channel,
                         QString programVersion)
    : m_session(session)
    , m_commands(commands)
    , m_channel(channel)
    , m_version(std::move(programVersion))
    , m_startHourPrice(session.state().standardHourPrice)
    , m_startVatRate(session.state().vatRate)
    , m_startCurrency(session.state().workingCurrency)
    , m_startEuroHourPrice(session.state().euroHourPrice) {
    // Actions recorded earlier do not follow from the start settings captured just above, so the
    // record starts empty together with them.
    m_channel.recorder.forget();
}

JobFile JobDocument::job() const {
    JobFile job;
    job.programVersion = m_version;
    job.standardHourPrice = m_startHourPrice;
    job.vatRate = m_startVatRate;
    job.workingCurrency = m_startCurrency;
    job.euroHourPrice = m_startEuroHourPrice.value;
    job.euroHourPriceText = m_startEuroHourPrice.text;
    job.actions = m_channel.recorder.actions();
    job.results = shownResults(m_session.state());
    return job;
}

QByteArray JobDocument::calculationFile() const {
    return writeJob(job());
}

QString JobDocument::save(const QString& path) {
    // Built once, so the bytes written and the actions remembered in m_saved come from the same
    // job.
    const JobFile saved = job();
    const QByteArray bytes = writeJob(saved);
    if (const std::optional<WriteFailure> failure = replaceFile(path, bytes)) {
        // Returns before any member changes: after a failed write the former path, saved actions
        // and identity still apply.
        return failureText(*failure, QStringLiteral(": "));
    }
    m_path = path;
    m_saved = saved.actions;
    m_identity = identityOf(path, bytes);
    m_unrecorded.clear();
    // Comes after the file is in place. Trouble with the register is kept in m_unrecorded and does
    // not turn the save into a failure.
    if (m_recorder != nullptr && m_clock != nullptr) {
        m_unrecorded = m_recorder->record(calculationRecord(
            m_session.state(), DocumentKind::Calculation, path, m_clock->today()));
    }
    return {};
}

QString JobDocument::adopt(const CheckedJob& checked, const QString& path,
                           std::optional<FileIdentity> opened) {
    QString error = replayJob(checked.job, m_session, m_commands, m_channel);
    if (!error.isEmpty()) {
        return error;
    }
    // Taken over only after the replay succeeded. The constructor captured the session's earlier
    // settings, and a later save must write those this job started from.
    m_startHourPrice = static_cast<std::int16_t>(checked.job.standardHourPrice);
    m_startVatRate = checked.job.vatRate;
    m_startCurrency = checked.job.workingCurrency;
    m_startEuroHourPrice = TypedPrice{checked.job.euroHourPrice, checked.job.euroHourPriceText};
    m_path = path;
    // Taken from the recorder, not from checked.job, because modified() compares with the
    // recorder's list; a calculation just opened therefore counts as unmodified.
    m_saved = m_channel.recorder.actions();
    m_identity = std::move(opened);
    return {};
}

void JobDocument::setRegister(OfferRecorder* recorder, const Clock* clock) {
    m_recorder = recorder;
    m_clock = clock;
}

bool JobDocument::fileChangedElsewhere() const {
    if (m_path.isEmpty() || !m_identity) {
        return false;
    }
    const std::optional<FileIdentity> now = currentIdentity(m_path);
    // A file that yields no identity now is reported as unchanged.
    return now && *now != *m_identity;
}

bool JobDocument::modified() const {
    return !m_path.isEmpty() && m_channel.recorder.actions() != m_saved;
}

} // namespace vesk
