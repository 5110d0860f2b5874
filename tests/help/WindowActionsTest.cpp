/*
 * Tries the window's own functions as a user would, by shortcut, mouse button and action, and
 * reads the results from the browser, the find bar, the clipboard, a printed PDF and the window's
 * size. Tests that rely on shortcuts first wait until the window is active, because Qt gives
 * shortcuts to the active window only. The size test passes its state through the stored settings,
 * so there the first window has to be closed before the second one opens. The last test uses a
 * window that was given no help file.
 */
#include "OpenHelpWindow.h"
#include "QtPrinters.h"
#include "help/viewer/FindBar.h"
#include "help/viewer/HelpWindow.h"
#include "help/viewer/WindowPlacement.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// The window's own actions on the test help file: moving through the history, zoom,
// find in the page, copy, print, its size on the screen, and its boxes.
namespace vesk {
namespace {

// Typing as a keyboard does, letters beyond ASCII included (QTest::keyClicks takes ASCII).
void type(QWidget* widget, const QString& text) {
    // The key code is 0 and only the event's text carries the letter, which is what a line edit
    // inserts. No release event is sent, as typing does not need one.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

QString shownPath(const HelpWindow& window) {
    return window.browser()->source().path();
}

TEST(WindowActionsTest, AltArrowsAndTheMouseSideButtonsMoveThroughTheHistory) {
    std::unique_ptr<HelpWindow> window = openFixture(1021);
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Adds a second page to the history; with only the start page there would be nothing to go
    // back to.
    window->browser()->followLink(QUrl(QStringLiteral("druga.htm")));
    window->browser()->setFocus();

    QTest::keyClick(window->browser(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(shownPath(*window), QStringLiteral("/teme/prva.htm"));
    QTest::keyClick(window->browser(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(shownPath(*window), QStringLiteral("/teme/druga.htm"));

    QWidget* page = window->browser()->viewport();
    // Only a press is sent, with no release, so the step back must happen on the press itself.
    QTest::mousePress(page, Qt::BackButton, {}, page->rect().center());
    EXPECT_EQ(shownPath(*window), QStringLiteral("/teme/prva.htm"));
    // Over the contents too, not only over the page.
    QTest::mousePress(window->panes(), Qt::ForwardButton, {}, QPoint(5, 5));
    EXPECT_EQ(shownPath(*window), QStringLiteral("/teme/druga.htm"));
}

TEST(WindowActionsTest, ZoomsWithinItsLimits) {
    std::unique_ptr<HelpWindow> window = openFixture(1021);
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Kept for the last line of the test, which asks for exactly this size again and so allows no
    // rounding drift from zooming in and out.
    const qreal normal = window->browser()->font().pointSizeF();
    QTest::keyClick(window->browser(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(window->zoomSteps(), 1);
    EXPECT_GT(window->browser()->font().pointSizeF(), normal);
    QTest::keyClick(window->browser(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(window->browser(), Qt::Key_Minus, Qt::ControlModifier);
    // One step in and two out give 1 - 2 = -1, so zooming passes through the normal size and below
    // it.
    EXPECT_EQ(window->zoomSteps(), -1);
    EXPECT_LT(window->browser()->font().pointSizeF(), normal);
    // The number of steps only has to be larger than the upper limit allows. On reaching the limit
    // the action turns itself off.
    for (int i = 0; i < 20; ++i)
        window->zoomInAction()->trigger();
    EXPECT_FALSE(window->zoomInAction()->isEnabled());
    QTest::keyClick(window->browser(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(window->zoomSteps(), 0);
    EXPECT_EQ(window->browser()->font().pointSizeF(), normal);
}

TEST(WindowActionsTest, FindsInThePageAroundItsEnd) {
    std::unique_ptr<HelpWindow> window = openFixture(1022);
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    FindBar& bar = *window->findBar();
    EXPECT_FALSE(bar.isVisible());
    QTest::keyClick(window->browser(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(bar.isVisible());

    type(bar.textBox(), QString::fromUtf8("ŽUČ"));
    // No Enter was pressed: the bar searches while the text is typed, and the match becomes the
    // browser's selection.
    EXPECT_EQ(window->browser()->textCursor().selectedText(), QString::fromUtf8("žuč"));
    // The position after the match. The same position after findNext shows that the search went
    // round to the only hit.
    const int first = window->browser()->textCursor().position();
    EXPECT_TRUE(bar.findNext()); // the one word there is, found again from the top
    EXPECT_EQ(window->browser()->textCursor().position(), first);
    // Going round the end of the page counts as a plain success and leaves no message.
    EXPECT_TRUE(bar.result()->text().isEmpty());

    // Diacritics aside and "dj" for "đ", as the search compares.
    bar.textBox()->clear();
    // The box was emptied first, or these letters would be added to the last search.
    type(bar.textBox(), QStringLiteral("SECER"));
    EXPECT_EQ(window->browser()->textCursor().selectedText(), QString::fromUtf8("šećer"));
    bar.textBox()->clear();
    type(bar.textBox(), QStringLiteral("djurdj"));
    // Six typed letters select four on the page, as each "dj" stands for one "đ".
    EXPECT_EQ(window->browser()->textCursor().selectedText(), QString::fromUtf8("đurđ"));

    bar.textBox()->setText(QStringLiteral("nema toga"));
    EXPECT_FALSE(bar.findNext());
    EXPECT_EQ(bar.result()->text(), QStringLiteral("Nema na stranici"));

    // Esc closes the bar first, the window only after.
    QTest::keyClick(bar.textBox(), Qt::Key_Escape);
    // Only the first Esc is sent here; it must not reach the window while the bar is open.
    EXPECT_FALSE(bar.isVisible());
    EXPECT_TRUE(window->isVisible());
}

TEST(WindowActionsTest, CopiesTheSelectionAndPrintsThePage) {
    std::unique_ptr<HelpWindow> window = openFixture(1021);
    ASSERT_TRUE(window);
    // With nothing selected there is nothing to copy, so the action is off until selectAll.
    EXPECT_FALSE(window->copyAction()->isEnabled());
    window->browser()->selectAll();
    ASSERT_TRUE(window->copyAction()->isEnabled());
    window->copyAction()->trigger();
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QString::fromUtf8("č ć đ š ž")));

    // The folder and the PDF in it are removed when the test ends, after pdftotext has read the
    // file.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("stranica.pdf")));
    window->printPage(printer);
    QProcess text;
    // Needs the program pdftotext on the path; "-" sends the text to standard output. If it cannot
    // be started, waitForFinished returns false and the test fails at the next line.
    text.start(QStringLiteral("pdftotext"), {printer.outputFileName(), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(20000));
    // Finding the letters in the extracted text shows that they are in the PDF as text with the
    // right characters, not merely drawn.
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput())
                    .contains(QString::fromUtf8("Velika slova: Č Ć Đ Š Ž")));
}

TEST(WindowActionsTest, ThePagesMenuIsCroatian) {
    std::unique_ptr<HelpWindow> window = openFixture(1021);
    ASSERT_TRUE(window);
    QStringList texts;
    for (const QAction* action : window->browser()->actions()) {
        if (!action->isSeparator())
            texts.append(action->text());
    }
    EXPECT_EQ(texts, (QStringList{"Natrag", "Naprijed", "Kopiraj", "Odaberi sve",
                                  "Traži na stranici", QString::fromUtf8("Ispiši")}));
    // With this policy Qt builds the menu from the widget's actions, so the list above is the menu
    // the user sees, in place of the text browser's standard one.
    EXPECT_EQ(window->browser()->contextMenuPolicy(), Qt::ActionsContextMenu);
}

TEST(WindowPlacementTest, FitsTheScreenAndRemembersItsSize) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // On a screen of 1600 x 1000 the window may take up to 1584 x 952, as 16 is kept free in width
    // and 48 in height. Each side is limited by itself: 5000 x 500 becomes 1584 x 500. A size that
    // was never set gives 1000 x 720, and a tiny one is raised to 320 x 240.
    const struct {
        QSize wanted;
        QSize fitted;
    } cases[] = {
        {{700, 500}, {700, 500}}, {{5000, 500}, {1600 - 16, 500}}, {{900, 1000}, {900, 1000 - 48}},
        {{}, {1000, 720}},        {{10, 10}, {320, 240}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wanted.width());
        EXPECT_EQ(fittedWindowSize(c.wanted, QRect(0, 0, 1600, 1000)), c.fitted);
    }

    // Stands for a size remembered from a much larger screen, which the first window has to cut
    // down.
    rememberHelpWindowSize(QSize(5000, 4000));
    {
        std::unique_ptr<HelpWindow> window = openFixture(std::nullopt);
        ASSERT_TRUE(window);
        EXPECT_TRUE(available.contains(window->geometry()))
            << window->geometry().width() << "x" << window->geometry().height();
        // The inner block ends this window completely before the next one is made, so the new size
        // can only come from the settings.
        window->resize(640, 480);
        window->close();
    }
    std::unique_ptr<HelpWindow> again = openFixture(std::nullopt);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->size(), QSize(640, 480));
    EXPECT_TRUE(available.contains(again->geometry()));
}

TEST(WindowBoxesTest, ADamagedFilesBoxStandsOverTheViewerAndSaysURedu) {
    HelpWindow window;
    QString boxText;
    QStringList buttons;
    const QWidget* boxParent = nullptr;
    // Queued before the call below, because the box holds that call until it is closed. The timer
    // then fires in the box's own event loop, while the captured locals are still alive.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        // Text, parent and buttons are copied now, since the box may be gone once it is closed.
        boxText = box->text();
        boxParent = box->parentWidget();
        for (const QAbstractButton* button : box->buttons())
            buttons.append(button->text());
        // Closes the box and lets reportOpenFailure return.
        box->buttons().front()->click();
    });
    window.reportOpenFailure(
        QStringLiteral("Pravilnici"),
        QString::fromUtf8("Datoteka pomoći je oštećena:\n/tmp/Pravilnici.chm"));
    EXPECT_EQ(boxParent, &window);
    // Exactly one button, with the Croatian word and not Qt's standard "OK".
    EXPECT_EQ(buttons, QStringList{"U redu"});
    EXPECT_TRUE(boxText.startsWith(QString::fromUtf8("Datoteka pomoći je oštećena")));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Pravilnici"));
    // The message also stays on the page, so the user can still read the file's path after closing
    // the box.
    EXPECT_TRUE(window.browser()->toPlainText().contains(QStringLiteral("/tmp/Pravilnici.chm")));
}

} // namespace
} // namespace vesk
