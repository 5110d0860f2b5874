#pragma once

#include "JobReplay.h"
#include "documents/CalculationSource.h"
#include "documents/Clock.h"
#include "documents/FileIdentity.h"
#include "engine/CalcState.h"
#include "register/OfferRecorder.h"

#include <QString>
#include <cstdint>

// The job file a calculation was last opened from or saved to, and whether the calculation
// has changed since.
namespace vesk {

class CalcSession;
class Commands;
struct JobChannel;

class JobDocument final : public CalculationSource {
public:
    // The actions `channel` records from now on belong to the calculation of `session`.
    JobDocument(CalcSession& session, Commands& commands, JobChannel& channel,
                QString programVersion);

    // What was done, with the figures shown now.
    JobFile job() const;
    // The job's file text, which the PDFs carry.
    QByteArray calculationFile() const override;
    // Writes the job to `path` at once or not at all; the failure's sentence, else empty.
    // A saved job is recorded in the register, when there is one.
    QString save(const QString& path);
    void setRegister(OfferRecorder* recorder, const Clock* clock);
    // Why the last saved job is missing from the register; empty when it is not.
    const QString& unrecorded() const { return m_unrecorded; }
    // Replays a checked job into the calculation and takes `path` as its file, which was
    // `opened` when it was read.
    QString adopt(const CheckedJob& checked, const QString& path,
                  std::optional<FileIdentity> opened = std::nullopt);

    const CalcSession& session() const { return m_session; }
    // The file, empty for a calculation never saved or opened.
    const QString& path() const { return m_path; }
    // Changed since it was saved or opened; never for a calculation without a file.
    bool modified() const;
    // The file is no longer the one this calculation was opened from or last saved to:
    // another window or program wrote over it since. Never for a file that is gone.
    bool fileChangedElsewhere() const;

private:
    CalcSession& m_session;
    Commands& m_commands;
    JobChannel& m_channel;
    QString m_version;
    std::int16_t m_startHourPrice;
    double m_startVatRate;
    Currency m_startCurrency;
    TypedPrice m_startEuroHourPrice;
    QString m_path;
    QList<JobAction> m_saved;
    OfferRecorder* m_recorder = nullptr;
    const Clock* m_clock = nullptr;
    QString m_unrecorded;
    std::optional<FileIdentity> m_identity; // the file as it was opened or saved
};

} // namespace vesk
