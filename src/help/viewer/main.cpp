// vesk-help FILE [--topic ID]: shows a compiled help file at its default page or
// at a numeric context id. Errors end it with a non-zero code.
#include "HelpWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QMessageBox>
#include <cstdio>

namespace {

enum ExitCode { Shown = 0, Usage = 2, Unreadable = 3, Malformed = 4 };

int refuse(const QString& text, bool quiet, int code) {
    std::fprintf(stderr, "vesk-help: %s\n", qPrintable(text));
    if (!quiet)
        QMessageBox::critical(nullptr, QStringLiteral(" Pomoć"), text);
    return code;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vesk-help"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Prikaz datoteka pomoći (.chm) programa Vesk."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("datoteka"),
                                 QStringLiteral("datoteka pomoći (.chm)"));
    const QCommandLineOption topic(QStringLiteral("topic"),
                                   QStringLiteral("otvara stranicu s tim brojem konteksta"),
                                   QStringLiteral("broj"));
    const QCommandLineOption quiet(QStringLiteral("quiet"),
                                   QStringLiteral("pogreške samo na standardni izlaz za pogreške"));
    parser.addOption(topic);
    parser.addOption(quiet);
    parser.process(app);

    const QStringList files = parser.positionalArguments();
    if (files.size() != 1) {
        std::fputs(qPrintable(parser.helpText()), stderr);
        return Usage;
    }
    const QString& path = files.front();
    vesk::chm::HelpFileError error = vesk::chm::HelpFileError::None;
    std::unique_ptr<vesk::chm::ChmHelpFile> file = vesk::chm::ChmHelpFile::open(path, error);
    if (error == vesk::chm::HelpFileError::Unreadable)
        return refuse(QStringLiteral("Datoteku pomoći nije moguće otvoriti:\n%1").arg(path),
                      parser.isSet(quiet), Unreadable);
    if (!file)
        return refuse(QStringLiteral("Datoteka pomoći je oštećena:\n%1").arg(path),
                      parser.isSet(quiet), Malformed);

    bool isNumber = false;
    const quint32 contextId = parser.value(topic).toUInt(&isNumber);
    vesk::HelpWindow window(std::move(file), QFileInfo(path).completeBaseName());
    window.showStart(isNumber ? std::optional<quint32>(contextId) : std::nullopt);
    window.show();
    return QApplication::exec();
}
