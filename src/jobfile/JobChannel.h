#pragma once

#include "JobFile.h"
#include "commands/DeviationsRunner.h"
#include "commands/SettingsWriter.h"
#include "model/Boxes.h"
#include "model/HelpViewer.h"
#include "session/ActionRecorder.h"

#include <QList>
#include <QString>

// Stands between a calculation and the boxes, the deviations dialog, the settings and the
// help windows of its front end. It records every action the user starts with the answers
// given on the way; while an action of a job file is replayed, it answers from that action
// instead, writes no setting, opens no help, and notes a box the file holds no answer for.
namespace vesk {

class JobChannel final : public ActionRecorder,
                         public Boxes,
                         public DeviationsRunner,
                         public SettingsWriter,
                         public HelpViewer {
public:
    JobChannel(Boxes& boxes, DeviationsRunner& deviations, SettingsWriter& settings,
               HelpViewer& help);

    // The actions recorded since the last forget(), in order.
    const QList<JobAction>& actions() const { return m_actions; }
    void forget() { m_actions.clear(); }

    // Answers the boxes of the next action from `action`, until endReplay().
    void beginReplay(const JobAction& action);
    // Why the replayed action went another way than recorded (a box without an answer, an
    // answer left over); empty when it went the same way.
    QString endReplay();

    void enter(RecordedAction action, const QJsonArray& arguments) override;
    void leave() override;

    int showMessage(const BoxRequest& request) override;
    std::optional<QString> askText(const TextRequest& request) override;
    void showNote(const QString& text) override;

    void run(DeviationsDialog& dialog) override;

    bool writeStandardHourPrice(const QString& typed) override;
    bool writeEuroHourPrice(const QString& shown) override;
    bool writeVatRate(double percent) override;
    bool writeWorkingCurrency(Currency currency) override;

    bool openHelpFile(const QString& path, const QString& topic) override;
    void closeAll() override;

private:
    JobAction* current();
    const BoxAnswer* nextAnswer(bool text);

    Boxes& m_boxes;
    DeviationsRunner& m_deviations;
    SettingsWriter& m_settings;
    HelpViewer& m_help;

    QList<JobAction> m_actions;
    int m_depth = 0;
    bool m_recording = false; // an outer action is open

    const JobAction* m_replay = nullptr;
    qsizetype m_answersUsed = 0;
    qsizetype m_dialogsUsed = 0;
    QString m_replayFault;
    // The deviations dialog is open: its own boxes (a refused rate, the messages of its
    // computation) belong to the dialog's closing state, not to the action's answers.
    bool m_inDialog = false;
};

} // namespace vesk
