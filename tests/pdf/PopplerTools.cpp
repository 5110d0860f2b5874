/*
 * Runs poppler's command-line programs on a PDF and gives their output back as text, rows or a
 * count, and picks out and compares the figures in such texts. The PDF readers all go through
 * runPoppler, which blocks until the program ends and turns a failed start, a wait of over 30
 * seconds and a non-zero exit alike into an empty text. Only pdfImages gives that case a value of
 * its own.
 */
#include "PopplerTools.h"

#include <QProcess>
#include <QRegularExpression>

namespace vesk::testing_support {

using namespace Qt::Literals::StringLiterals;

QString runPoppler(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfText(const QString& path, int page) {
    QStringList arguments{u"-layout"_s, u"-enc"_s, u"UTF-8"_s};
    if (page > 0) {
        arguments << u"-f"_s << QString::number(page) << u"-l"_s << QString::number(page);
    }
    return runPoppler(u"pdftotext"_s, arguments << path << u"-"_s);
}

QString pdfInfo(const QString& path) {
    return runPoppler(u"pdfinfo"_s, {u"-enc"_s, u"UTF-8"_s, path});
}

int pdfImages(const QString& path) {
    const QString listing = runPoppler(u"pdfimages"_s, {u"-list"_s, path});
    if (listing.isEmpty()) {
        return -1;
    }
    // The listing opens with two lines of heading, so a document without images has 2 - 2 = 0.
    return static_cast<int>(listing.split(u'\n', Qt::SkipEmptyParts).size()) - 2;
}

QStringList pdfFonts(const QString& path) {
    QStringList rows = runPoppler(u"pdffonts"_s, {path}).split(u'\n', Qt::SkipEmptyParts);
    return rows.mid(2); // the head and its rule
}

QStringList figuresOf(const QString& text) {
    // A figure has to end in a digit, so "12,5." at the end of a sentence gives "12,5".
    static const QRegularExpression kFigure(u"\\d(?:[\\d.,]*\\d)?"_s);
    QStringList figures;
    for (const QRegularExpressionMatch& match : kFigure.globalMatch(text)) {
        figures << match.captured();
    }
    return figures;
}

bool holdsFigure(const QString& pdfText, const QString& figure) {
    // Drops a dot only between a digit and exactly three digits: "1.250.000,00" becomes
    // "1250000,00", while "05.03.2026" stays as it is.
    static const QRegularExpression kGroupDot(u"(?<=\\d)\\.(?=\\d{3}(?!\\d))"_s);
    return pdfText.contains(figure) || QString(pdfText).remove(kGroupDot).contains(figure);
}

} // namespace vesk::testing_support
