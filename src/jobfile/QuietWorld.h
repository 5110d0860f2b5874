#pragma once

#include "commands/DeviationsRunner.h"
#include "commands/SettingsWriter.h"
#include "commands/WindowControl.h"
#include "documents/Clock.h"
#include "model/Boxes.h"
#include "model/Desktop.h"
#include "model/HelpViewer.h"

// The world of a calculation replayed out of sight: every box and dialog is answered from
// the job file before it reaches this world, which opens, starts and writes nothing.
namespace vesk {

class QuietWorld final : public Boxes,
                         public DeviationsRunner,
                         public Desktop,
                         public HelpViewer,
                         public SettingsWriter,
                         public WindowControl,
                         public Clock {
public:
    int showMessage(const BoxRequest& request) override { return closingButton(request.buttons); }
    std::optional<QString> askText(const TextRequest&) override { return std::nullopt; }
    void run(DeviationsDialog& dialog) override;

    bool openFile(const QString&) override { return false; }
    bool openUrl(const QString&) override { return false; }
    bool startProgram(const QString&, const QStringList&) override { return false; }

    bool openHelpFile(const QString&, const QString&) override { return false; }
    void closeAll() override {}

    bool writeStandardHourPrice(const QString&) override { return true; }
    bool writeEuroHourPrice(const QString&) override { return true; }
    bool writeVatRate(double) override { return true; }

    int screenWidth() const override { return 1 << 20; }
    int phaseFrameLeft() const override { return 0; }
    bool flatButtons() const override { return false; }
    void restoreButtonRegions() override {}
    void setWindowWidth(double) override {}
    void closeWindow() override {}

    QDate today() const override { return {2000, 1, 1}; }
};

} // namespace vesk
