/*
 * Checks with scripted message boxes when the user is told where the documents stay: once for each
 * new path chosen under the EarlierDataFolder rule, and not at all under the other three rules
 * tried.
 */
#include "shell/DocumentsFolderNotice.h"

#include "ScriptedBoxes.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <gtest/gtest.h>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;

const QString kNoticeTitle = u" Mapa dokumenata"_s;

TEST(DocumentsFolderNoticeTest, SaysOnceForEachEarlierFolderWhereTheDocumentsStay) {
    test::clearSettings();
    SettingsStore settings;
    testing_support::ScriptedBoxes boxes;
    const ChosenFolder earlier{u"/home/ana/.local/share/Vesk/Vesk"_s,
                               FolderRule::EarlierDataFolder};
    boxes.expectMessage(kNoticeTitle);
    tellWhereDocumentsStay(earlier, settings, boxes);
    // Asserted and not just expected, because front() below needs a box to look at.
    ASSERT_EQ(boxes.boxCount(), 1);
    EXPECT_TRUE(boxes.messages().front().text.contains(QDir::toNativeSeparators(earlier.path)));
    tellWhereDocumentsStay(earlier, settings, boxes);
    EXPECT_EQ(boxes.boxCount(), 1) << "told once";

    // Same rule, new path: having told about the first folder must not silence this one, so the
    // count goes from 1 to 2.
    const ChosenFolder moved{u"/home/ana/stari/Vesk"_s, FolderRule::EarlierDataFolder};
    boxes.expectMessage(kNoticeTitle);
    tellWhereDocumentsStay(moved, settings, boxes);
    EXPECT_EQ(boxes.boxCount(), 2);
}

TEST(DocumentsFolderNoticeTest, OtherFoldersNeedNoWord) {
    test::clearSettings();
    SettingsStore settings;
    testing_support::ScriptedBoxes boxes;
    // The three rounds share one path and one store, so only the rule differs between them.
    for (const FolderRule rule :
         {FolderRule::VeskHome, FolderRule::Portable, FolderRule::Documents}) {
        tellWhereDocumentsStay({u"/home/ana/Dokumenti/Vesk"_s, rule}, settings, boxes);
    }
    EXPECT_EQ(boxes.boxCount(), 0);
}

} // namespace
} // namespace vesk
