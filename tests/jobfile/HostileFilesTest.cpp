/*
 * Feeds crafted, padded and rewritten job files to the reading code and checks that each ends in a
 * bounded error sentence or in a job that replays. Raw seed bytes go straight to checkJob, are
 * padded with spaces to meet the size limit, or are parsed, changed as JSON and serialised again.
 * Two tests skip the file level and call the text cutter and the results reader directly, where
 * the exact output for one input can be compared.
 */
#include "JobBench.h"
#include "jobfile/FileText.h"
#include "jobfile/JobFile.h"
#include "jobfile/JobReplay.h"
#include "jobfile/ShownResults.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Files made to harm: the fuzzing seeds under fuzz/corpus/job_file that were made by hand, each
// refused with a short sentence or opened to a calculation the window can show.
namespace vesk::testing_support {
namespace {

using namespace Qt::Literals::StringLiterals;

// A seed that cannot be opened is reported by name and the test goes on with empty bytes: a
// function that returns a value cannot use the fatal ASSERT form.
QByteArray seed(const char* name) {
    QFile file(QDir(QStringLiteral(VESK_JOB_SEEDS)).filePath(QString::fromLatin1(name)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Nothing a box could not hold on a line, nothing that turns the text after it around.
void expectFitForABox(const QString& sentence) {
    // The limit counts UTF-16 units. The failure message is cut to the same 300, so that a runaway
    // sentence does not flood the log.
    EXPECT_LE(sentence.size(), 300) << sentence.left(300).toStdString();
    // Control characters include the line break and the tab; format characters include direction
    // marks such as U+202E, which would reorder whatever the box shows after them.
    for (const QChar c : sentence) {
        EXPECT_NE(c.category(), QChar::Other_Control) << sentence.toStdString();
        EXPECT_NE(c.category(), QChar::Other_Format) << sentence.toStdString();
    }
}

TEST(HostileJobFiles, AreRefusedWithAShortSentence) {
    struct Case {
        const char* file;
        const char* said;
    };
    // Each expected text is only a fragment looked for inside the sentence, so the cases with an
    // open quotation mark do not fix where a long or odd name is cut.
    const std::vector<Case> cases{
        {"hostile-action-name-long.vesk", "Radnja „xxxxxxxx"},
        {"hostile-action-name-override.vesk", "Radnja „levitate"},
        {"hostile-newer-schema-long-program.vesk", "novija inačica programa (9.999"},
        {"hostile-deep-nesting.vesk", "oštećena"},
        {"hostile-huge-hour-price.vesk", "neispravan broj"},
        {"hostile-nan-tax-rate.vesk", "oštećena"},
        // Twenty digits are more than the value box takes: the category then asks for a value.
        {"hostile-huge-value.vesk", "nema odgovor. (radnja „category”"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const JobCheck check = checkJob(seed(c.file), u"1.0.0"_s);
        EXPECT_FALSE(check.checked);
        EXPECT_TRUE(check.error.contains(QString::fromUtf8(c.said))) << check.error.toStdString();
        // The offending name from the file is quoted in the sentence, so the sentence must be
        // checked as well as the refusal.
        expectFitForABox(check.error);
    }
}

// Names that would be special as a path, a device name or markup must come through character for
// character: reading does not rewrite them, so code that uses the name elsewhere receives it raw.
TEST(HostileJobFiles, ThatReplayOpenWithTheirTextsAsTyped) {
    struct Case {
        const char* file;
        QString name;
    };
    const std::vector<Case> cases{
        {"hostile-name-path-separators.vesk", u"../../Ponude/ponuda br 1\\..\\x"_s},
        {"hostile-name-reserved.vesk", u"CON"_s},
        {"hostile-name-html.vesk", u"<b>Kuća</b><img src=\"file:///etc/passwd\">"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const JobCheck check = checkJob(seed(c.file), u"1.0.0"_s);
        // Fatal, because the next line dereferences the optional.
        ASSERT_TRUE(check.checked) << check.error.toStdString();
        EXPECT_EQ(check.checked->state.jobName, c.name);
    }
}

TEST(HostileJobFiles, StoredFiguresAreListedCutToALine) {
    const JobCheck check = checkJob(seed("hostile-many-figures.vesk"), u"1.0.0"_s);
    ASSERT_TRUE(check.checked) << check.error.toStdString();
    EXPECT_EQ(check.checked->differences.size(), 40);
    for (const FigureDifference& difference : check.checked->differences) {
        // The ellipsis comes on top of the limit, so a cut text is one character longer than
        // kLongestFileText.
        EXPECT_EQ(difference.stored, QString(kLongestFileText, u'y') + u"…"_s);
    }
}

TEST(HostileJobFiles, AFileLargerThanAnyCalculationIsRefusedUnread) {
    QTemporaryDir folder;
    const QString path = folder.filePath(u"velik.vesk"_s);
    QByteArray bytes = seed("design.vesk");
    // Spaces after the last brace are legal JSON, so the padded seed is still the same job while
    // its size is exactly kLargestJobFile.
    const qsizetype padding = kLargestJobFile - bytes.size();
    bytes.append(QByteArray(padding, ' '));
    // The ASSERTs leave only this lambda, not the test, and need it to return nothing. Truncate
    // lets the second call replace the first file instead of adding to it.
    auto write = [&path](const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(content), content.size());
    };
    write(bytes);
    // The limit is inclusive: a file of exactly that size is read and replays.
    const FileContent atTheLimit = readJobFile(path);
    EXPECT_FALSE(atTheLimit.failure);
    EXPECT_TRUE(checkJob(atTheLimit.bytes, u"1.0.0"_s).checked);

    // One more space changes nothing in the JSON, so the refusal below can come only from the
    // size.
    bytes.append(' ');
    write(bytes);
    const FileContent over = readJobFile(path);
    ASSERT_TRUE(over.failure);
    EXPECT_TRUE(over.bytes.isEmpty());
    EXPECT_TRUE(over.failure->description.contains(u"veća od 4 MB"_s))
        << over.failure->description.toStdString();
    // The limit is also applied to bytes already in memory, with the same sentence, so a caller
    // that does not go through readJobFile meets the same rule.
    const JobReading embedded = readJob(bytes);
    EXPECT_FALSE(embedded.job);
    EXPECT_EQ(embedded.error, over.failure->description) << "bytes from elsewhere, the same rule";
}

TEST(FileText, IsCutToALineAndCannotTurnTheTextAfterIt) {
    struct Case {
        QString given;
        QString shown;
    };
    // Control characters each become one space, the last one included, since nothing is trimmed;
    // direction marks disappear without a space. In the emoji case the first one takes the last
    // free place and the second is replaced by the ellipsis. Half a surrogate pair becomes a
    // space.
    const std::vector<Case> cases{
        {u"Kuća Horvat"_s, u"Kuća Horvat"_s},
        {u"a\nb\tc\u0007"_s, u"a b c "_s},
        {u"\u202Eevil\u2066x\u2069\u200F"_s, u"evilx"_s},
        {QString(200, u'z'), QString(kLongestFileText, u'z') + u"…"_s},
        // A character outside the first plane counts once and is never split.
        {QString(kLongestFileText - 1, u'z') + u"😀😀"_s,
         QString(kLongestFileText - 1, u'z') + u"😀…"_s},
        {QString(QChar(0xD800)) + u"x"_s, u" x"_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fileText(c.given), c.shown) << c.given.left(20).toStdString();
    }
}

// Files saved before a phase's number was written once ("5. 5. Glavni projekt") match the
// figures recomputed now.
TEST(HostileJobFiles, OlderLabelsWithTheDoubledPhaseNumberStillMatch) {
    QJsonObject root = QJsonDocument::fromJson(seed("design.vesk")).object();
    const JobCheck fresh = checkJob(QJsonDocument(root).toJson(), u"1.0.0"_s);
    ASSERT_TRUE(fresh.checked) << fresh.error.toStdString();
    const QList<std::pair<QString, QString>>& figures = fresh.checked->recomputed.figures;
    // Without a phase label among the figures nothing below would be rewritten, and the test would
    // pass without testing the old form.
    ASSERT_TRUE(std::any_of(figures.cbegin(), figures.cend(), [](const auto& figure) {
        return figure.first == u"5. Glavni projekt – iznos";
    }));
    QJsonArray older;
    for (const auto& [label, text] : figures) {
        // Rebuilds the old form by repeating the first three characters: "5. Glavni projekt –
        // iznos" becomes "5. 5. Glavni projekt – iznos". Only one-digit numbers qualify; "12.
        // Ostalo" has a digit at index 1 and would stay as it is.
        const bool phase = label.size() > 3 && label.at(0).isDigit() && label.at(1) == u'.';
        older.append(QJsonArray{phase ? label.left(3) + label : label, text});
    }
    root.insert(u"rezultati"_s, QJsonObject{{u"figures"_s, older}});
    const JobCheck check = checkJob(QJsonDocument(root).toJson(), u"1.0.0"_s);
    ASSERT_TRUE(check.checked);
    EXPECT_TRUE(check.checked->differences.isEmpty());
}

// A label with the number repeated more often than any version wrote reads to the same label
// after it is written back, so that a file read and saved again holds the same job.
TEST(HostileJobFiles, ARepeatedPhaseNumberReadsTheSameAfterWritingBack) {
    const QJsonObject stored{
        {u"figures"_s, QJsonArray{QJsonArray{u"3. 3. 3. Idejni projekt – NS"_s, u"200"_s},
                                  QJsonArray{u"3. 3. Idejni projekt – NS"_s, u"200"_s},
                                  QJsonArray{u"12. 12. Ostalo"_s, u"1"_s},
                                  QJsonArray{u"3. 30. Faza"_s, u"1"_s}}}};
    const ShownResults read = resultsFromJson(stored);
    // All repeats must go in one reading. If each reading removed just one, "3. 3. 3." would first
    // read as "3. 3." and after writing back as "3.", and the two results would differ.
    EXPECT_EQ(resultsFromJson(resultsToJson(read)), read);
    const QStringList labels{read.figures.at(0).first, read.figures.at(1).first,
                             read.figures.at(2).first, read.figures.at(3).first};
    // The whole number is compared, not its first digit: "3. 30. Faza" keeps both numbers because
    // 30 is not 3.
    EXPECT_EQ(labels, (QStringList{u"3. Idejni projekt – NS"_s, u"3. Idejni projekt – NS"_s,
                                   u"12. Ostalo"_s, u"3. 30. Faza"_s}));
}

} // namespace
} // namespace vesk::testing_support
