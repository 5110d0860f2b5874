/*
 * Opens the viewer window on the fixture help file and checks what a reader would see: the page
 * shown, its decoded text, the window title, the history and the pictures. The tests drive the
 * window through its browser's followLink() and its back, forward and home actions, then compare
 * the browser's source path, which is the page's path inside the archive. The later tests check
 * that nothing outside the archive is served and that a missing page is reported in the window.
 */
#include "help/viewer/HelpWindow.h"

#include "OpenHelpWindow.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace vesk {
namespace {

QString shownPath(const HelpWindow& window) {
    return window.browser()->source().path();
}

QString shownText(const HelpWindow& window) {
    return window.browser()->toPlainText();
}

// The unknown id 9999 and no id at all both end at the start page. The Croatian letters in the
// texts show that the page bytes were decoded with the right code page.
TEST(HelpWindowTest, OpensAtAContextIdAndShowsTheDecodedPage) {
    const struct {
        std::optional<quint32> id;
        const char* path;
        const char* title;
        const char* text;
    } cases[] = {
        {1021, "/teme/prva.htm", "Prva tema", "Mala slova: č ć đ š ž. Velika slova: Č Ć Đ Š Ž."},
        {1022, "/teme/druga.htm", "Druga tema", "đurđica, žuč, šećer"},
        {1030, "/index.htm", "Sadržaj probne pomoći", "Dobro došli u probnu pomoć."},
        {9999, "/index.htm", "Sadržaj probne pomoći", "Dobro došli"},
        {std::nullopt, "/index.htm", "Sadržaj probne pomoći", "Dobro došli"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::unique_ptr<HelpWindow> window = openFixture(c.id);
        ASSERT_TRUE(window);
        EXPECT_EQ(shownPath(*window), QString::fromUtf8(c.path));
        EXPECT_EQ(window->browser()->documentTitle(), QString::fromUtf8(c.title));
        EXPECT_TRUE(shownText(*window).contains(QString::fromUtf8(c.text)))
            << shownText(*window).toStdString();
        // The window title is the page's title, an en dash and the title of the help file.
        EXPECT_EQ(window->windowTitle(),
                  QString::fromUtf8(c.title) + QString::fromUtf8(" – Probna pomoć"));
    }
}

// The steps depend on each other: each relative link is resolved against the page the step before
// left open.
TEST(HelpWindowTest, FollowsLinksAndGoesBackAndForward) {
    std::unique_ptr<HelpWindow> window = openFixture(1021);
    ASSERT_TRUE(window);
    // The page shown at opening is the first in the history, so there is nothing to go back to.
    EXPECT_FALSE(window->backAction()->isEnabled());

    window->browser()->followLink(QUrl(QStringLiteral("druga.htm")));
    EXPECT_EQ(shownPath(*window), QStringLiteral("/teme/druga.htm"));
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Druga tema – Probna pomoć"));
    ASSERT_TRUE(window->backAction()->isEnabled());

    window->backAction()->trigger();
    EXPECT_EQ(shownPath(*window), QStringLiteral("/teme/prva.htm"));
    ASSERT_TRUE(window->forwardAction()->isEnabled());
    window->forwardAction()->trigger();
    EXPECT_EQ(shownPath(*window), QStringLiteral("/teme/druga.htm"));

    // From /teme/druga.htm, ".." leads to the root, giving /index.htm; the next link then starts
    // from there and needs the "teme/" folder.
    window->browser()->followLink(QUrl(QStringLiteral("../index.htm")));
    EXPECT_EQ(shownPath(*window), QStringLiteral("/index.htm"));
    window->browser()->followLink(QUrl(QStringLiteral("teme/druga.htm#kraj")));
    EXPECT_EQ(window->browser()->source().fragment(), QStringLiteral("kraj"));

    // In this form the page follows the "::" after the archive's name, and its path starts at the
    // archive's root.
    window->browser()->followLink(QUrl(QStringLiteral("ms-its:fixture.chm::/teme/prva.htm")));
    EXPECT_EQ(shownPath(*window), QStringLiteral("/teme/prva.htm"));

    window->homeAction()->trigger();
    EXPECT_EQ(shownPath(*window), QStringLiteral("/index.htm"));
}

TEST(HelpWindowTest, ServesPicturesFromTheFileAndNothingFromOutside) {
    std::unique_ptr<HelpWindow> window = openFixture(1021);
    ASSERT_TRUE(window);
    HelpBrowser& browser = *window->browser();
    // Resolved against the open page /teme/prva.htm, this is /slike/kvadrat.png. Missing or broken
    // bytes would give a null image of size 0 by 0, so the size check covers both loading and
    // decoding.
    const QImage picture =
        QImage::fromData(browser
                             .loadResource(QTextDocument::ImageResource,
                                           QUrl(QStringLiteral("../slike/kvadrat.png")))
                             .toByteArray());
    EXPECT_EQ(picture.size(), QSize(16, 16));

    // Covers other schemes as well as paths that climb above the archive's root. An invalid
    // QVariant means that nothing was served.
    for (const char* outside : {"file:///etc/passwd", "http://example.com/a.png",
                                "chm:/../../etc/passwd", "../../../../etc/passwd"}) {
        SCOPED_TRACE(outside);
        EXPECT_FALSE(
            browser.loadResource(QTextDocument::ImageResource, QUrl(QString::fromUtf8(outside)))
                .isValid());
    }
}

// The second link climbs out of the archive and gets the same message page as a name that does not
// exist.
TEST(HelpWindowTest, AMissingPageSaysSoInsideTheWindow) {
    std::unique_ptr<HelpWindow> window = openFixture(std::nullopt);
    ASSERT_TRUE(window);
    for (const char* link : {"nema.htm", "../../etc/passwd"}) {
        SCOPED_TRACE(link);
        window->browser()->followLink(QUrl(QString::fromUtf8(link)));
        EXPECT_EQ(window->browser()->documentTitle(), QString::fromUtf8("Stranica nije nađena"));
        // The message page counts as a step in the history, so going back returns to the start
        // page. The next link therefore starts from the same place.
        window->backAction()->trigger();
        EXPECT_EQ(shownPath(*window), QStringLiteral("/index.htm"));
    }
}

} // namespace
} // namespace vesk
