/*
 * Runs the poppler tools on a PDF file and turns their text output into pages, words and picture
 * sizes. Each reader starts its tool afresh and keeps nothing between calls. Output that does not
 * match gives an empty list or a zero instead of an error, so a test sees the failure as a wrong
 * value.
 */
#include "PdfText.h"

#include "PopplerTools.h"

#include <QRegularExpression>
#include <algorithm>

namespace vesk::testing_support {

using namespace Qt::Literals::StringLiterals;

QList<QStringList> pdfPages(const QString& pdf) {
    static const QRegularExpression kTrailing(u"\\s+$"_s);
    QList<QStringList> pages;
    const QString text = pdfText(pdf);
    // pdftotext ends every page with a form feed, so two pages come as "A\fB\f" and split into
    // three parts, the last one empty. Empty output gives a single empty part, and the check below
    // leaves no pages at all.
    for (const QString& page : text.split(u'\f')) {
        QStringList lines = page.split(u'\n');
        for (QString& line : lines) {
            line.remove(kTrailing);
        }
        pages.append(lines);
    }
    if (!pages.isEmpty() && pages.back().join(QString()).isEmpty()) {
        pages.removeLast(); // after the form feed that ends the last page
    }
    return pages;
}

QStringList pdfLines(const QString& pdf) {
    QStringList lines;
    for (const QStringList& page : pdfPages(pdf)) {
        lines += page;
    }
    return lines;
}

int pdfPageCount(const QString& pdf) {
    static const QRegularExpression kPages(u"^Pages:\\s+(\\d+)"_s,
                                           QRegularExpression::MultilineOption);
    // In multiline mode "^" matches at the start of any line, so "Pages:" is found in the middle
    // of the output; "Pages:   3" gives 3.
    const auto match = kPages.match(runPoppler(u"pdfinfo"_s, {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QList<PdfWord> pdfWords(const QString& pdf) {
    static const QRegularExpression kWord(
        uR"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"_s);
    QList<PdfWord> words;
    const QString html =
        runPoppler(u"pdftotext"_s, {u"-bbox"_s, u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s});
    for (auto it = kWord.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        // The tool writes the box before the text, while PdfWord begins with the text, hence group
        // 5 first.
        words.append({match.captured(5), match.captured(1).toDouble(), match.captured(2).toDouble(),
                      match.captured(3).toDouble(), match.captured(4).toDouble()});
    }
    return words;
}

PdfWord findWord(const QList<PdfWord>& words, const QString& text) {
    for (const PdfWord& word : words) {
        if (word.text == text) {
            return word;
        }
    }
    return {};
}

QList<QSize> pdfPictures(const QString& pdf) {
    QList<QSize> sizes;
    const QStringList rows = runPoppler(u"pdfimages"_s, {u"-list"_s, pdf}).split(u'\n');
    // The first two rows are the headings and a line of dashes. In a row "1 0 image 800 600 ..."
    // fields 3 and 4 are the width and the height; the empty row after the last line break has too
    // few fields and is passed over.
    for (const QString& row : rows.mid(2)) {
        const QStringList fields = row.simplified().split(u' ');
        if (fields.size() > 4) {
            sizes.append(QSize(fields[3].toInt(), fields[4].toInt()));
        }
    }
    return sizes;
}

QStringList withoutCommonIndent(const QStringList& lines) {
    static const QRegularExpression kLeading(u"^ *"_s);
    // Stays -1 until a line with text is seen, then holds the smallest indent: 4 and 6 give 4.
    // Blank lines do not count, as they would pull it down to 0.
    qsizetype indent = -1;
    for (const QString& line : lines) {
        if (!line.trimmed().isEmpty()) {
            const qsizetype blanks = kLeading.match(line).capturedLength();
            indent = indent < 0 ? blanks : std::min(indent, blanks);
        }
    }
    QStringList result;
    for (const QString& line : lines) {
        // With no text at all the indent is still -1 and the lines stay as they are. A blank line
        // shorter than the indent becomes empty.
        result.append(line.mid(std::max<qsizetype>(indent, 0)));
    }
    return result;
}

} // namespace vesk::testing_support
