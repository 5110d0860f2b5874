/*
 * Guards the keyboard access of the office dialog: it gathers the "&" letters of label and button
 * captions into one map, where each letter may occur once, then presses one of them to see the
 * focus move.
 */
#include "gui/dialogs/OfficeDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QTest>
#include <gtest/gtest.h>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;

// The letter after the "&" of a caption, lower case; none without one.
QChar accessKey(const QString& caption) {
    // "&Logo" gives "l"; an "&" at the very end has no letter after it and gives a null QChar.
    const qsizetype amp = caption.indexOf(u'&');
    return amp >= 0 && amp + 1 < caption.size() ? caption[amp + 1].toLower() : QChar();
}

TEST(OfficeDialogTest, EveryCaptionShowsItsAccessKeyAndEachKeyReachesOneControl) {
    OfficeDialog dialog(OfficeDetails{});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QMap<QChar, QString> byKey;
    // Labels and buttons share one map because Alt with a letter must reach a single control; a
    // clash reports both captions.
    auto take = [&](const QString& caption) {
        const QChar key = accessKey(caption);
        if (key.isNull()) {
            return;
        }
        EXPECT_FALSE(byKey.contains(key))
            << caption.toStdString() << " and " << byKey.value(key).toStdString();
        byKey.insert(key, caption);
    };
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text().contains(u'&')) { // without a buddy the "&" is shown as it is
            EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
            take(label->text());
        }
    }
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        take(button->text());
    }
    EXPECT_TRUE(byKey.contains(u'l'));

    QTest::keyClick(&dialog, Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), dialog.findChild<QWidget*>(u"cmdUredLogo"_s));
}

} // namespace
} // namespace vesk
