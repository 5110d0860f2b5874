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

const QStringList kPrice{u"price"_s,   u"--service"_s, u"Avisoko"_s,
                         u"--value"_s, u"1000000"_s,   u"--category"_s,
                         u"III"_s,     u"--variant"_s, u"middle"_s};

// A copy of vesk-calc in `copyFolder`, with the files of its own folder that `beside` names
// (its modules, its fonts' folder) and without the others.
QString copyOfTheProgram(const QString& copyFolder, const QStringList& beside) {
    const QDir own = QFileInfo(QStringLiteral(VESK_CALC_PATH)).absoluteDir();
    EXPECT_TRUE(QDir().mkpath(copyFolder));
    const QString copy = copyFolder + u'/' + QFileInfo(QStringLiteral(VESK_CALC_PATH)).fileName();
    EXPECT_TRUE(QFile::copy(QStringLiteral(VESK_CALC_PATH), copy));
    if (beside.isEmpty()) {
        return copy; // no filter would list every file
    }
    for (const QFileInfo& file : own.entryInfoList(beside, QDir::Files)) {
        EXPECT_TRUE(QFile::copy(file.absoluteFilePath(), copyFolder + u'/' + file.fileName()));
    }
    for (const QFileInfo& folder : own.entryInfoList(beside, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir target(copyFolder + u'/' + folder.fileName());
        EXPECT_TRUE(QDir().mkpath(target.path()));
        for (const QFileInfo& file : QDir(folder.absoluteFilePath()).entryInfoList(QDir::Files)) {
            EXPECT_TRUE(QFile::copy(file.absoluteFilePath(), target.filePath(file.fileName())));
        }
    }
    return copy;
}

CalcRun runCopy(const QString& copy, const QStringList& arguments, const QTemporaryDir& folder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_CONFIG_HOME"_s, folder.filePath(u"config"_s));
    environment.insert(u"XDG_DATA_HOME"_s, folder.filePath(u"data"_s));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(copy, arguments);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000));
    CalcRun run;
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

TEST(CliModulesTest, WithoutTheQpdfModuleAPdfIsRefusedAsAnIncompleteInstallation) {
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(u"kuca.pdf"_s);
    const CalcRun written = runCalc(kPrice + QStringList{u"--pdf"_s, pdf});
    ASSERT_EQ(written.status, 0) << written.err.toStdString();

    const QString copyFolder = folder.filePath(u"kopija"_s);
    if (installedSomewhere(u"vesk-qpdf"_s, copyFolder)) {
        GTEST_SKIP() << "an installed vesk-qpdf serves every copy of the program";
    }
    const CalcRun opened = runCopy(copyOfTheProgram(copyFolder, {}), {u"open"_s, pdf}, folder);
    EXPECT_NE(opened.status, 0);
    const QString said = QString::fromUtf8(opened.err);
    EXPECT_TRUE(said.contains(u"vesk-qpdf"_s)) << said.toStdString();
    EXPECT_FALSE(said.contains(u"oštećen"_s)) << said.toStdString();
}

// A fresh PDF gets its calculation by our own update: writing one loads no qpdf.
TEST(CliModulesTest, WithoutTheQpdfModuleAPdfIsStillWrittenWithItsCalculation) {
    const QTemporaryDir folder;
    const QString copyFolder = folder.filePath(u"kopija"_s);
    if (installedSomewhere(u"vesk-qpdf"_s, copyFolder)) {
        GTEST_SKIP() << "an installed vesk-qpdf serves every copy of the program";
    }
    const QString copy = copyOfTheProgram(copyFolder, {u"vesk-pdf-writer.*"_s, u"fonts"_s});
    const QString pdf = folder.filePath(u"kuca.pdf"_s);
    const CalcRun written = runCopy(copy, kPrice + QStringList{u"--pdf"_s, pdf}, folder);
    ASSERT_EQ(written.status, 0) << written.err.toStdString();

    const CalcRun opened = runCalc({u"open"_s, pdf});
    EXPECT_EQ(opened.status, 0) << opened.err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(opened.out).contains(u"Proračunska vrijednost: 1.000.000 kn"_s))
        << opened.out.toStdString();
}

} // namespace
} // namespace vesk::testing_support
