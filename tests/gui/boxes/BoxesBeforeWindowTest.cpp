/*
 * Answers the first start's currency question with timed key presses, then checks the stored
 * choice and that the program can still run a window. The settings file is removed first, so that
 * the store opened next reports a first start. The question blocks in an event loop of its own, so
 * whatever answers or inspects it is put on a timer before it is asked.
 */
#include "gui/platform/BoxesBeforeWindow.h"

#include "shell/FirstStartCurrency.h"
#include "shell/SettingsStore.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// The first start's currency question, answered by a key at any moment of its showing.
namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;

struct QuitCounter : QObject {
    int quits = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        quits += event->type() == QEvent::Quit ? 1 : 0;
        // False lets the event go on to its target: the filter counts quits and stops none.
        return false;
    }
};

void askCurrency(SettingsStore& settings) {
    showBoxesBeforeWindow([&](Boxes& boxes) { chooseCurrencyOnFirstStart(settings, boxes); });
}

// QSettings itself names the file, so the path follows the platform; with no file there, the
// removal does nothing.
void forgetSettings() {
    SettingsStore settings;
    const QString file = QSettings(u"Vesk"_s, u"Vesk"_s).fileName();
    QFile::remove(file);
}

// Presses Enter on the box once `delay` ms have passed and it shows; then once more, on
// whatever has the focus then.
void enterAfter(int delay, int attempts = 500) {
    QTimer::singleShot(delay, [attempts] {
        QWidget* box = QApplication::activeModalWidget();
        // Looks again after 1 ms, up to 500 times, since the delay may run out before the box is
        // modal.
        if (box == nullptr && attempts > 0) {
            enterAfter(1, attempts - 1);
            return;
        }
        ASSERT_NE(box, nullptr) << "no box showed";
        QTest::keyClick(box, Qt::Key_Return);
        // Queued, so that the first Enter is fully handled before the focus is looked up; there
        // may be none by then.
        QTimer::singleShot(0, [] {
            if (QWidget* focus = QApplication::focusWidget()) {
                QTest::keyClick(focus, Qt::Key_Return);
            }
        });
    });
}

TEST(FirstStartQuestionTest, EnterAtAnyMomentChoosesEuroAndTheProgramGoesOn) {
    for (const int delay : {0, 1, 3, 10, 30, 100}) {
        SCOPED_TRACE(delay);
        forgetSettings();
        {
            SettingsStore settings;
            ASSERT_TRUE(settings.firstStart());
            QuitCounter counter;
            QCoreApplication::instance()->installEventFilter(&counter);
            enterAfter(delay);
            askCurrency(settings);
            // Delivers a quit still waiting in the queue while the counter listens; without this
            // it would go uncounted and end the next loop.
            QCoreApplication::processEvents();
            QCoreApplication::instance()->removeEventFilter(&counter);
            EXPECT_EQ(settings.workingCurrency(), Currency::Euro);
            EXPECT_EQ(counter.quits, 0);
            EXPECT_TRUE(QGuiApplication::quitOnLastWindowClosed());
        }
        // The window that follows runs until it is closed.
        QWidget window;
        window.show();
        // A stray quit ends the loop with 0, so 7 proves that it ran until this timer.
        QTimer::singleShot(50, &window, [] { QCoreApplication::exit(7); });
        EXPECT_EQ(QApplication::exec(), 7);
        EXPECT_FALSE(SettingsStore().firstStart());
    }
}

TEST(FirstStartQuestionTest, TheQuestionBreaksItsLinesOnlyWhereItsTextDoes) {
    forgetSettings();
    SettingsStore settings;
    bool inspected = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        const auto* label = box->findChild<QLabel*>(u"qt_msgbox_label"_s);
        ASSERT_NE(label, nullptr);
        const QStringList lines = box->text().split(u'\n');
        ASSERT_EQ(lines.size(), 2);
        EXPECT_TRUE(lines[0].endsWith(u"1 € = 7,53450 kn."_s));
        // Two lines of text stay under three line spacings; a line wrapped by the box would make a
        // third.
        EXPECT_LT(label->height(), 3 * label->fontMetrics().lineSpacing());
        EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(lines[0]));
        inspected = true;
        box->buttons().front()->click();
    });
    askCurrency(settings);
    EXPECT_TRUE(inspected);
}

} // namespace
} // namespace vesk
