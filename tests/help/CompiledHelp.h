#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A help file that Free Pascal's chmcmd builds from tests/help/data/compiled, as an
// author with another compiler would: a nested contents tree, a keyword index, pages in
// two code pages, a picture and a context map that holds the build folder's absolute
// paths. Built once per test program, in a folder of its own.
namespace vesk {

class CompiledHelp {
public:
    // The path of the built file; empty (and the reason in `problem`) when it
    // could not be built.
    static const QString& path(QString* problem = nullptr, bool* compilerMissing = nullptr) {
        static const std::unique_ptr<CompiledHelp> kBuilt(new CompiledHelp);
        if (problem)
            *problem = kBuilt->m_problem;
        if (compilerMissing)
            *compilerMissing = kBuilt->m_compilerMissing;
        return kBuilt->m_path;
    }

    // The sources of the file (tests/help/data/compiled) into `target`.
    static void copySources(const QDir& target) {
        const QString source = QStringLiteral(VESK_HELP_DATA "/compiled");
        QDirIterator files(source, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            const QString relative = QDir(source).relativeFilePath(file);
            target.mkpath(QFileInfo(relative).path());
            QFile::copy(file, target.filePath(relative));
        }
    }

    // Runs chmcmd on `project` (an .hhp file in `folder`) and returns the path of the file
    // it writes (named `compiled`), or empty with the reason in `problem`.
    static QString compile(const QString& folder, const QString& project, const QString& compiled,
                           QString* problem) {
        const QString chmcmd = QStandardPaths::findExecutable(QStringLiteral("chmcmd"));
        QProcess compiler;
        compiler.setWorkingDirectory(folder);
        compiler.start(chmcmd, {project});
        QString built = QDir(folder).filePath(compiled);
        if (chmcmd.isEmpty() || !compiler.waitForFinished(60000) || compiler.exitCode() != 0 ||
            !QFile::exists(built)) {
            *problem = QStringLiteral("chmcmd failed: ") +
                       QString::fromLocal8Bit(compiler.readAllStandardError() +
                                              compiler.readAllStandardOutput());
            return {};
        }
        return built;
    }

private:
    CompiledHelp() {
        const QString chmcmd = QStandardPaths::findExecutable(QStringLiteral("chmcmd"));
        if (chmcmd.isEmpty()) {
            m_problem = QStringLiteral("chmcmd is missing (Debian package fp-utils)");
            m_compilerMissing = true;
            return;
        }
        const QDir target(m_folder.path());
        copySources(target);
        m_path = compile(target.path(), QStringLiteral("proba.hhp"), QStringLiteral("proba.chm"),
                         &m_problem);
    }

    QTemporaryDir m_folder;
    QString m_path;
    QString m_problem;
    bool m_compilerMissing = false;
};

// Skips the calling test when chmcmd is not installed; fails it when chmcmd fails.
#define VESK_REQUIRE_COMPILED_HELP()                                                               \
    do {                                                                                           \
        QString problem;                                                                           \
        bool compilerMissing = false;                                                              \
        if (::vesk::CompiledHelp::path(&problem, &compilerMissing).isEmpty()) {                    \
            if (compilerMissing)                                                                   \
                GTEST_SKIP() << problem.toStdString();                                             \
            FAIL() << problem.toStdString();                                                       \
        }                                                                                          \
    } while (false)

} // namespace vesk
