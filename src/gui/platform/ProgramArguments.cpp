/*
 * Turns the argument list into one of two results: an exit status with text to print, or the
 * calculation to open. A parsing error is answered first, then help, then the version, and only
 * then are the files counted, so `vesk -h a b` still prints the usage with status 0.
 */
#include "ProgramArguments.h"

#include <QCommandLineParser>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr int kShown = 0;
constexpr int kWrongUsage = 2;

// The reason and the usage both go to standard error; standard output stays empty.
ProgramArguments refused(const QString& why) {
    return {kWrongUsage, {}, u"vesk: "_s + why + u"\n\n"_s + programUsageText(), {}};
}
} // namespace

QString programUsageText() {
    return u"Upotreba: vesk [opcije] [izračun.vesk]\n"
           u"Cijene usluga arhitekata i inženjera po Pravilniku o standardu usluga:\n"
           u"izračun, ponuda i dokumenti.\n"
           u"\n"
           u"Opcije:\n"
           u"  -h, --help     ispisuje ovu pomoć\n"
           u"  -v, --version  ispisuje inačicu programa\n"
           u"\n"
           u"Argumenti:\n"
           u"  izračun.vesk   spremljeni izračun; otvara se kao naredbom\n"
           u"                 „Datoteka” → „Otvori izračun…”\n"
           u"\n"
           u"Okolina:\n"
           u"  VESK_HOME      mapa dokumenata (Ispisi, Ponude, Pravilnici); bez nje\n"
           u"                 mapa Vesk u Dokumentima korisnika\n"
           u"\n"
           u"Izlazni kôd: 0 u redu, 2 pogrešna naredba.\n"_s;
}

ProgramArguments readProgramArguments(const QStringList& arguments, const QString& version) {
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{u"h"_s, u"help"_s});
    const QCommandLineOption showVersion(QStringList{u"v"_s, u"version"_s});
    parser.addOptions({help, showVersion});
    // parse() returns false on an error, where process() would print a message and end the program
    // itself.
    if (!parser.parse(arguments)) {
        const QString unknown = parser.unknownOptionNames().value(0);
        // The parser gives names without dashes, so they are put back by length: "x" is told as
        // "-x", "colour" as "--colour".
        return refused(
            u"nepoznata opcija %1%2"_s.arg(unknown.size() == 1 ? u"-"_s : u"--"_s, unknown));
    }
    if (parser.isSet(help)) {
        return {kShown, programUsageText(), {}, {}};
    }
    if (parser.isSet(showVersion)) {
        return {kShown, u"vesk "_s + version + u'\n', {}, {}};
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        return refused(u"zadajte najviše jedan izračun"_s);
    }
    // No exit status means that the window is to open; value(0) is empty when no file was given.
    return {std::nullopt, {}, {}, files.value(0)};
}

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i])); // NOLINT(*-pointer-arithmetic)
    }
    return arguments;
}

} // namespace vesk
