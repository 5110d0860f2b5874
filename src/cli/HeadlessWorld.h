#pragma once

#include "commands/SettingsWriter.h"
#include "commands/WindowControl.h"
#include "documents/Clock.h"
#include "model/DesignGeometry.h"
#include "model/Desktop.h"
#include "model/HelpViewer.h"

// The world of a run without a window: no program or help window is started, the stored
// settings are only read (a calculation from the command line never changes them), the
// window is the designed one on a screen just wide enough for it, and today is a given day.
namespace vesk::cli {

class HeadlessWorld final : public Desktop,
                            public HelpViewer,
                            public SettingsWriter,
                            public WindowControl,
                            public Clock {
public:
    HeadlessWorld(DesignGeometry& geometry, QDate today);

    bool openFile(const QString&) override { return false; }
    bool openUrl(const QString&) override { return false; }
    bool startProgram(const QString&, const QStringList&) override { return false; }

    bool openHelpFile(const QString&, const QString&) override { return false; }
    void closeAll() override {}

    bool writeStandardHourPrice(const QString&) override { return true; }
    bool writeEuroHourPrice(const QString&) override { return true; }
    bool writeVatRate(double) override { return true; }

    int screenWidth() const override;
    int phaseFrameLeft() const override { return 0; }
    bool flatButtons() const override { return false; }
    void restoreButtonRegions() override {}
    void setWindowWidth(double width) override;
    void closeWindow() override {}

    QDate today() const override { return m_today; }

private:
    DesignGeometry& m_geometry;
    QDate m_today;
};

} // namespace vesk::cli
