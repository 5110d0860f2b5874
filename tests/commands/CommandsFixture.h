/*
 * Builds a complete calculation session with its commands for a test, without a real window or
 * user. The commands act on the session and reach the outside through fakes that record the calls
 * they get and answer as the test has set them. The boxes, the fake window and the session share
 * one geometry, so a changed window width also moves the places where boxes are expected. Tests
 * act through the helpers or the commands, and then read the state, the rendered window and the
 * records.
 */
#pragma once

#include "FakeDesktops.h"
#include "FixedClock.h"
#include "ScriptedBoxes.h"
#include "StateEditor.h"
#include "catalogue/Catalogue.h"
#include "commands/Commands.h"
#include "commands/DeviationsDialog.h"
#include "engine/NumberFormat.h"
#include "model/DesignGeometry.h"
#include "session/CalcSession.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

// A calculation session with the commands over it, at the window's designed geometry, in a
// program folder of its own; the world around it recorded by fakes.
namespace vesk::testing_support {

using namespace Qt::Literals::StringLiterals;

using FakeDesktop = RecordingDesktop;

struct FakeHelp final : HelpViewer {
    std::vector<std::pair<QString, QString>> opened; // path, topic
    int closeAllCount = 0;
    // Set to false, it plays a help file that can't be opened; the attempt is still recorded.
    bool opens = true;

    bool openHelpFile(const QString& path, const QString& topic) override {
        opened.emplace_back(path, topic);
        return opens;
    }
    void closeAll() override { ++closeAllCount; }
};

// A value is recorded before the result is returned, so a test can see what was to be written even
// when the store fails.
struct FakeSettings final : SettingsWriter {
    QStringList hourPrices;
    QStringList euroHourPrices;
    std::vector<double> vatRates;
    std::vector<Currency> currencies;

    bool stores = true; // false: a store that cannot be written

    bool writeStandardHourPrice(const QString& typed) override {
        hourPrices.append(typed);
        return stores;
    }
    bool writeEuroHourPrice(const QString& shown) override {
        euroHourPrices.append(shown);
        return stores;
    }
    bool writeVatRate(double percent) override {
        vatRates.push_back(percent);
        return stores;
    }
    bool writeWorkingCurrency(Currency currency) override {
        currencies.push_back(currency);
        return stores;
    }
};

// The window's width goes into the geometry the boxes are placed by, as the real one would.
struct FakeWindow final : WindowControl {
    explicit FakeWindow(DesignGeometry& geometry)
        : m_geometry(geometry) {}

    int screen = 15360;
    bool flat = false;
    int regionRestores = 0;
    std::vector<double> widths;
    int closes = 0;

    int screenWidth() const override { return screen; }
    int phaseFrameLeft() const override { return 5100; }
    bool flatButtons() const override { return flat; }
    void restoreButtonRegions() override { ++regionRestores; }
    void setWindowWidth(double width) override {
        widths.push_back(width);
        // The left and top edges and the height are carried over, and a fractional width is cut to
        // whole units.
        WindowRect rect{m_geometry.windowLeft(), m_geometry.windowTop(), static_cast<int>(width),
                        m_geometry.windowHeight()};
        m_geometry.setWindow(rect);
    }
    void closeWindow() override { ++closes; }

private:
    DesignGeometry& m_geometry;
};

// Plays the user's part in the modal dialog.
struct ScriptedDeviations final : DeviationsRunner {
    // Left empty, the dialog is returned as it was given and just the run is counted.
    std::function<void(DeviationsDialog&)> script;
    int runs = 0;

    void run(DeviationsDialog& dialog) override {
        ++runs;
        if (script) {
            script(dialog);
        }
    }
};

struct FakePrint final : PrintCommands {
    int prints = 0;
    std::vector<bool> snapshots; // store?

    void printCalculation() override { ++prints; }
    void takeWindowSnapshot(bool store) override { snapshots.push_back(store); }
};

// The order of the members is the order of construction. The session is built over the boxes and
// the geometry, and the commands over nearly everything else, so they come last and are destroyed
// first.
struct Desk {
    ScriptedBoxes boxes;
    DesignGeometry geometry;
    CalcSession session{boxes, geometry};
    QTemporaryDir folder;
    FakeDesktop desktop;
    FakeHelp help;
    FakeSettings settings;
    FakeWindow window{geometry};
    ScriptedDeviations deviations;
    FixedClock clock{QDate(2024, 3, 15)};
    FakePrint print;
    Commands commands{session, CommandsEnvironment{folder.path(),
                                                   {},
                                                   desktop,
                                                   help,
                                                   settings,
                                                   window,
                                                   deviations,
                                                   clock,
                                                   u"1.0.0"_s,
                                                   &print}};

    const CalcState& state() const { return session.state(); }
    // For a case no user action reaches; see StateEditor.
    CalcState& edit() { return StateEditor::of(session); }
    const WindowModel& view() const { return session.window(); }

    // A menu entry by its plain path: "Arhitekti/Projekti zgrada".
    void choose(const QString& plainPath) {
        const ServiceRow* row = findMenuEntryPlain(plainPath);
        // A failed assertion leaves just this helper, and the calling test goes on. Such
        // assertions also require a helper that returns void.
        ASSERT_NE(row, nullptr) << plainPath.toStdString();
        session.selection().chooseMenuEntry(row->menuPath, row->menuCaption);
    }
    void type(const QString& digits) { session.input().editInput(digits); }
    // Chooses the service, types the value and clicks category k (1..6) or, for a service
    // without categories, presses the compute button.
    void compute(const QString& plainPath, const QString& value, int category = 0) {
        choose(plainPath);
        type(value);
        if (category > 0) {
            // The number must be one that names a category, since the result is used without a
            // check.
            session.options().categoryClicked(*Category::numbered(category));
        } else {
            commands.runToolbarCommand(0);
        }
    }
    // A file of the program folder, with its folders.
    void supply(const QString& relativePath) const {
        const QString path = QDir(folder.path()).filePath(relativePath);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One byte is enough for a file that just has to exist; it is flushed and closed when the
        // file object goes out of scope.
        file.write("x");
    }

    const BoxRequest& lastMessage() const {
        // With no message shown yet, a default request is returned. It is static because the
        // caller receives a reference that outlives the call.
        static const BoxRequest kNone;
        return boxes.messages().empty() ? kNone : boxes.messages().back();
    }
    const TextRequest& lastText() const {
        static const TextRequest kNone;
        return boxes.texts().empty() ? kNone : boxes.texts().back();
    }
    BoxPoint lastMessagePoint() const { return {lastMessage().x, lastMessage().y}; }
    BoxPoint below(int button) const { return belowButton(geometry, button); }
};

// The test framework creates a new fixture object for each test, so no state or scripted answer
// carries over between tests.
struct CommandsTest : ::testing::Test, Desk {};

// Titles the boxes are expected under; the leading space belongs to the title and has to match.
inline const QString kBadEntry = u" Ne može"_s;
inline const QString kNoNormHours = u" Nema norma sati"_s;
inline const QString kFileMissing = u" Datoteke nema"_s;

} // namespace vesk::testing_support
