// vesk-help FILE [--topic ID] [--quiet]: shows a compiled help file at its default page
// or at a numeric context id. Errors end it with a non-zero code.
#include "HelpWindow.h"
#include "UsageText.h"
#include "qtlocale/CroatianQtTexts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace {

// The process exit codes, also listed in helpUsageText() for the user.
enum ExitCode { Shown = 0, Usage = 2, Unreadable = 3, Malformed = 4 };

// Prints the reason and the whole usage text to stderr, and returns the code for main() to return.
int refuseUsage(const QString& text) {
    std::fprintf(stderr, "vesk-help: %s\n\n%s", qPrintable(text),
                 qPrintable(vesk::helpUsageText()));
    return Usage;
}

} // namespace

int main(int argc, char** argv) {
    // Must exist before the parser runs, which takes its arguments from it, and before any window
    // is made.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vesk-help"));
    vesk::installCroatianQtTexts(app);

    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption topic(QStringLiteral("topic"), QString(), QStringLiteral("broj"));
    const QCommandLineOption quiet(QStringLiteral("quiet"));
    parser.addOptions({help, topic, quiet});
    // parse() only reports failure, whereas process() would print its own message and exit with
    // its own code.
    if (!parser.parse(QApplication::arguments())) {
        const QStringList unknown = parser.unknownOptionNames();
        // With no unknown name, what failed is a missing value, and --topic is the only option
        // that takes one. An unknown "x" is shown as "-x", an unknown "foo" as "--foo".
        return refuseUsage(unknown.isEmpty() ? QStringLiteral("opcija --topic traži broj konteksta")
                                             : QStringLiteral("nepoznata opcija %1%2")
                                                   .arg(unknown.front().size() == 1 ? u"-" : u"--",
                                                        unknown.front()));
    }
    // Checked before the file count, so that --help works without a file.
    if (parser.isSet(help)) {
        std::fputs(qPrintable(vesk::helpUsageText()), stdout);
        return Shown;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1)
        return refuseUsage(files.isEmpty() ? QStringLiteral("nije zadana datoteka pomoći")
                                           : QStringLiteral("zadajte samo jednu datoteku pomoći"));

    const QString& path = files.front();
    const QString label = QFileInfo(path).completeBaseName();
    vesk::chm::HelpFileError error = vesk::chm::HelpFileError::None;
    std::unique_ptr<vesk::chm::ChmHelpFile> file = vesk::chm::ChmHelpFile::open(path, error);
    if (!file) {
        // Any error other than Unreadable is reported as a damaged file.
        const bool unreadable = error == vesk::chm::HelpFileError::Unreadable;
        const QString text =
            (unreadable ? QStringLiteral("Datoteku pomoći nije moguće otvoriti:\n%1")
                        : QStringLiteral("Datoteka pomoći je oštećena:\n%1"))
                .arg(QDir::toNativeSeparators(path));
        // The message has a line break for the box; on stderr it becomes a space, to keep the
        // report on one line.
        std::fprintf(stderr, "vesk-help: %s\n", qPrintable(QString(text).replace(u'\n', u' ')));
        // --quiet drops only the box; the line on stderr and the exit code stay the same. The
        // window made here has no file and serves only to report.
        if (!parser.isSet(quiet)) {
            vesk::HelpWindow window;
            window.reportOpenFailure(label, text);
        }
        return unreadable ? Unreadable : Malformed;
    }

    // Without --topic the value is an empty string, which is no number, so showStart gets no id.
    // The flag is needed because 0 is itself a valid number and can't mean "none".
    bool isNumber = false;
    const quint32 contextId = parser.value(topic).toUInt(&isNumber);
    vesk::HelpWindow window(std::move(file), label);
    window.showStart(isNumber ? std::optional<quint32>(contextId) : std::nullopt);
    window.show();
    return QApplication::exec();
}
