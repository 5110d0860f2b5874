#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

// What poppler-utils read back from a PDF file: the text laid out in columns
// (pdftotext -layout), the page count and the pictures' sizes.
namespace vesk::testing_support {

// Each page's text as lines without trailing blanks. pdftotext drops the blanks that every
// line of a page begins with, so a page's indent is its own.
QList<QStringList> pdfPages(const QString& pdf);

// The lines of all pages.
QStringList pdfLines(const QString& pdf);

int pdfPageCount(const QString& pdf);

// A word on a page and its box, in points from the page's top left corner (pdftotext -bbox).
struct PdfWord {
    QString text;
    double xMin = 0.0;
    double yMin = 0.0;
    double xMax = 0.0;
    double yMax = 0.0;
};
QList<PdfWord> pdfWords(const QString& pdf);

// The first word with this text; a default word when there is none.
PdfWord findWord(const QList<PdfWord>& words, const QString& text);

// Width and height in pixels of every picture on the pages (pdfimages -list).
QList<QSize> pdfPictures(const QString& pdf);

// The lines with the blanks every line that carries text begins with removed.
QStringList withoutCommonIndent(const QStringList& lines);

} // namespace vesk::testing_support
