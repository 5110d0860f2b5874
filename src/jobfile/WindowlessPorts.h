#pragma once

#include "commands/SettingsWriter.h"
#include "commands/WindowControl.h"
#include "model/Desktop.h"
#include "model/HelpViewer.h"

// The ports a calculation without a window answers alike: no file, page, program or help
// window opens, the stored settings stay as they are (a run out of sight never changes them),
// and the window has plain buttons and no frame to close. The screen and the window's width
// are the deriving world's.
namespace vesk {

class WindowlessPorts : public Desktop,
                        public HelpViewer,
                        public SettingsWriter,
                        public WindowControl {
public:
    bool openFile(const QString&) override { return false; }
    bool openUrl(const QString&) override { return false; }
    bool startProgram(const QString&, const QStringList&) override { return false; }

    bool openHelpFile(const QString&, const QString&) override { return false; }
    void closeAll() override {}

    bool writeStandardHourPrice(const QString&) override { return true; }
    bool writeEuroHourPrice(const QString&) override { return true; }
    bool writeVatRate(double) override { return true; }
    bool writeWorkingCurrency(Currency) override { return true; }

    int phaseFrameLeft() const override { return 0; }
    bool flatButtons() const override { return false; }
    void restoreButtonRegions() override {}
    void closeWindow() override {}
};

} // namespace vesk
