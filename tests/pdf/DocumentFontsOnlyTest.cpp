// vesk-calc's PDF of a document that DejaVu Sans covers is drawn without the system's font
// configuration; one with a character it lacks keeps the system's fonts for that character.
#include "pdf/DocumentFontsOnly.h"

#include "PopplerTools.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;

TEST(DocumentFontsOnlyTest, CoversWhatDejaVuSansDraws) {
    struct Case {
        const char* name;
        QString text;
        bool covered;
    };
    const std::vector<Case> cases{
        {"Croatian letters", u"Kuća Šimić, Đurđevac; ČĆŽŠĐ čćžšđ"_s, true},
        {"prices and quotes", u"1.234,56 € – „ponuda“ … ‰"_s, true},
        {"a line break and a tab", u"a\nb\tc"_s, true},
        {"an isolated field", QString(QChar(0x2068)) + u"Most"_s + QChar(0x2069), true},
        {"Cyrillic", u"Ђурђевац"_s, true},
        {"Greek", u"Αθήνα"_s, false},
        {"Chinese", u"北京"_s, false},
        {"an emoji", u"Kuća 🏠"_s, false},
        {"the unassigned U+2065", QString(QChar(0x2065)), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(documentFontsCover(c.text), c.covered) << c.name;
    }
}

// A configuration that does not exist: fontconfig says so on standard error only when it is
// read.
TEST(DocumentFontsOnlyTest, VeskCalcReadsTheSystemsFontConfigurationOnlyForOtherLetters) {
    QTemporaryDir folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"FONTCONFIG_FILE"_s, folder.filePath(u"nema/fonts.conf"_s));
    environment.insert(u"XDG_CONFIG_HOME"_s, folder.filePath(u"config"_s));
    const auto errorsFor = [&](const QString& name) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(VESK_CALC_PATH),
                      {u"price"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"1500000"_s,
                       u"--category"_s, u"II"_s, u"--variant"_s, u"middle"_s, u"--name"_s, name,
                       u"--pdf"_s, folder.filePath(u"r.pdf"_s)});
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(60000));
        const QString errors = QString::fromUtf8(process.readAllStandardError());
        EXPECT_EQ(process.exitCode(), 0) << errors.toStdString();
        return errors;
    };
    EXPECT_EQ(errorsFor(u"Kuća Šimić, Đurđevac"_s).toStdString(), "");
    EXPECT_TRUE(
        testing_support::pdfText(folder.filePath(u"r.pdf"_s)).contains(u"Kuća Šimić, Đurđevac"_s));
    EXPECT_TRUE(errorsFor(u"Αθήνα"_s).contains(u"Fontconfig"_s));
}

} // namespace
} // namespace vesk
