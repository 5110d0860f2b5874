// vesk-help FILE [--topic ID] [--quiet]: shows a compiled help file at its default page
// or at a numeric context id. Errors end it with a non-zero code. The command line is read
// before the application starts, so --help and --version need no display.
#include "HelpWindow.h"
#include "UsageText.h"
#include "WindowPlacement.h"
#include "qtlocale/CroatianQtTexts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <optional>

namespace {

// Callers see these numbers and the usage text lists them, so they must stay as they are.
enum ExitCode { Shown = 0, Usage = 2, Unreadable = 3, Malformed = 4 };

// Returns the exit code so that main can report and leave in one statement.
int refuseUsage(const QString& text) {
    std::fprintf(stderr, "vesk-help: %s\n\n%s", text.toUtf8().constData(),
                 vesk::helpUsageText().toUtf8().constData());
    return Usage;
}

// The program's name stays in as the first item, since the parser skips that one.
QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i])); // NOLINT(*-pointer-arithmetic)
    }
    return arguments;
}

} // namespace

int main(int argc, char** argv) {
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption topic(QStringLiteral("topic"), QString(), QStringLiteral("broj"));
    const QCommandLineOption quiet(QStringLiteral("quiet"));
    const QCommandLineOption near(QStringLiteral("near"), QString(), QStringLiteral("x,y"));
    parser.addOptions({help, version, topic, quiet, near});
    // parse only reports failure, where process would print its own message and exit, and needs an
    // application object that does not exist yet.
    if (!parser.parse(argumentsOf(argc, argv))) {
        const QStringList unknown = parser.unknownOptionNames();
        // The parser has no separate field for an option that lacks its value, so the quoted name
        // is looked for in its error text.
        const bool nearMissing = parser.errorText().contains(QStringLiteral("'--near'"));
        // An unknown option is shown with the dashes it would take: x as -x, foo as --foo.
        return refuseUsage(
            nearMissing ? QStringLiteral("opcija --near traži točku zaslona x,y")
            : unknown.isEmpty()
                ? QStringLiteral("opcija --topic traži broj konteksta")
                : QStringLiteral("nepoznata opcija %1%2")
                      .arg(unknown.front().size() == 1 ? u"-" : u"--", unknown.front()));
    }
    // Checked before the file arguments, so --help works without a file and wins over --version.
    if (parser.isSet(help)) {
        std::fputs(vesk::helpUsageText().toUtf8().constData(), stdout);
        return Shown;
    }
    if (parser.isSet(version)) {
        std::fputs("vesk-help " VESK_VERSION_TEXT "\n", stdout);
        return Shown;
    }
    // Without --near the value is empty and gives no point, so the check below refuses only a
    // point that was given and cannot be read, such as "10;20".
    const std::optional<QPoint> screenPoint = vesk::screenPointOf(parser.value(near));
    if (parser.isSet(near) && !screenPoint)
        return refuseUsage(QStringLiteral("opcija --near traži točku zaslona x,y"));
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1)
        return refuseUsage(files.isEmpty() ? QStringLiteral("nije zadana datoteka pomoći")
                                           : QStringLiteral("zadajte samo jednu datoteku pomoći"));

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vesk-help"));
    vesk::installCroatianQtTexts(app);

    const QString& path = files.front();
    // Only the last suffix is cut: "upute.v2.chm" gives "upute.v2".
    const QString label = QFileInfo(path).completeBaseName();
    vesk::chm::HelpFileError error = vesk::chm::HelpFileError::None;
    std::unique_ptr<vesk::chm::ChmHelpFile> file = vesk::chm::ChmHelpFile::open(path, error);
    if (!file) {
        // Any error other than Unreadable is reported as a damaged file, with exit code 4.
        const bool unreadable = error == vesk::chm::HelpFileError::Unreadable;
        const QString text =
            (unreadable ? QStringLiteral("Datoteku pomoći nije moguće otvoriti:\n%1")
                        : QStringLiteral("Datoteka pomoći je oštećena:\n%1"))
                .arg(QDir::toNativeSeparators(path));
        // The line break meant for the box becomes a space, keeping the message on one line.
        // replace changes its string in place, hence the copy.
        std::fprintf(stderr, "vesk-help: %s\n",
                     QString(text).replace(u'\n', u' ').toUtf8().constData());
        // The report blocks until its box is closed, so the exit code comes only after that; with
        // --quiet a calling script does not wait.
        if (!parser.isSet(quiet)) {
            vesk::HelpWindow window;
            window.reportOpenFailure(label, text);
        }
        return unreadable ? Unreadable : Malformed;
    }

    bool isNumber = false;
    // The conversion fails for a missing topic, for "abc", for "-1" and for numbers above
    // 4294967295; all of these open the default page.
    const quint32 contextId = parser.value(topic).toUInt(&isNumber);
    vesk::HelpWindow window(std::move(file), label);
    // The window has already sized itself when built; a given point places it anew, before it is
    // shown, so it does not jump between screens.
    if (screenPoint)
        vesk::placeHelpWindow(window, screenPoint);
    window.showStart(isNumber ? std::optional<quint32>(contextId) : std::nullopt);
    window.show();
    return QApplication::exec();
}
