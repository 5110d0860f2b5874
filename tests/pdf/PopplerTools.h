#pragma once

#include <QString>
#include <QStringList>

// poppler-utils over a PDF file: what a reader of the file gets out of it.
namespace vesk::testing_support {

// The standard output of a poppler program, or an empty text when it fails.
QString runPoppler(const QString& program, const QStringList& arguments);

// pdftotext -layout, all pages or the one page `page` (from 1).
QString pdfText(const QString& path, int page = 0);
// pdfinfo's "Key: value" lines.
QString pdfInfo(const QString& path);
// The number of images pdfimages lists; -1 when it cannot read the file.
int pdfImages(const QString& path);
// pdffonts' table rows, one per font, without the head.
QStringList pdfFonts(const QString& path);

// The figures of a text: every run of digits with its "." and "," inside ("1.250,00", "12,5",
// "05.03.2026").
QStringList figuresOf(const QString& text);

// Whether the PDF's text holds the figure of a text document, which writes some figures (the
// norm hours) in plain digits where the PDF groups them: "3512" is found in "3.512".
bool holdsFigure(const QString& pdfText, const QString& figure);

} // namespace vesk::testing_support
