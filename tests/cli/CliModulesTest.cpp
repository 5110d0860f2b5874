// vesk-calc without its modules beside it: what needs one says which, and nothing is taken for
// a damaged document.
#include "shell/ModuleFolders.h"
#include "support/CalcProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace vesk::testing_support {
namespace {

using namespace Qt::Literals::StringLiterals;

// The copy's folders after its own are the installed ones: where a package put the module, the
// copy finds it there.
bool installedSomewhere(const QString& module, const QString& copyFolder) {
    const QStringList folders = moduleFolders(copyFolder).mid(1);
    return std::any_of(folders.begin(), folders.end(), [&](const QString& folder) {
        return !QDir(folder).entryList({module + u".*"_s, u"lib"_s + module + u".*"_s}).isEmpty();
    });
}

TEST(CliModulesTest, WithoutTheQpdfModuleAPdfIsRefusedAsAnIncompleteInstallation) {
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(u"kuca.pdf"_s);
    const CalcRun written =
        runCalc({u"price"_s, u"--service"_s, u"Avisoko"_s, u"--value"_s, u"1000000"_s,
                 u"--category"_s, u"III"_s, u"--variant"_s, u"middle"_s, u"--pdf"_s, pdf});
    ASSERT_EQ(written.status, 0) << written.err.toStdString();

    const QString copyFolder = folder.filePath(u"kopija"_s);
    if (installedSomewhere(u"vesk-qpdf"_s, copyFolder)) {
        GTEST_SKIP() << "an installed vesk-qpdf serves every copy of the program";
    }
    ASSERT_TRUE(QDir().mkpath(copyFolder));
    const QString copy = copyFolder + u'/' + QFileInfo(QStringLiteral(VESK_CALC_PATH)).fileName();
    ASSERT_TRUE(QFile::copy(QStringLiteral(VESK_CALC_PATH), copy));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_CONFIG_HOME"_s, folder.filePath(u"config"_s));
    environment.insert(u"XDG_DATA_HOME"_s, folder.filePath(u"data"_s));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(copy, {u"open"_s, pdf});
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString said = QString::fromUtf8(process.readAllStandardError());
    EXPECT_NE(process.exitCode(), 0);
    EXPECT_TRUE(said.contains(u"vesk-qpdf"_s)) << said.toStdString();
    EXPECT_FALSE(said.contains(u"oštećen"_s)) << said.toStdString();
}

} // namespace
} // namespace vesk::testing_support
