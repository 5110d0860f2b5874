#pragma once

#include <QString>
#include <QStringList>

// Lays text out in fixed columns counted from 1, one character per column, the way the
// reports and offers are written. Texts pass through cp1250Text, so a column is a byte.
namespace vesk {

inline constexpr int kPageWidth = 80; // the width centring divides

// The start column of a text of `length` characters centred on the page: (80 - length) / 2
// rounded half to even, and never left of column 1.
int centredColumn(int length);

class TextColumns {
public:
    // Tab(n): spaces up to column n; when the line is already past n, a new line and n - 1
    // spaces. Columns below 1 count as 1.
    void tab(int column);
    void write(const QString& text);
    void centred(const QString& text);
    // Tab(column - length) and the text, so that it ends in column - 1.
    void rightAligned(const QString& text, int column);
    void endLine();
    // `count` empty lines, after ending a line that holds text.
    void emptyLines(int count);
    // A whole line of text from column 1.
    void line(const QString& text);

    int column() const { return static_cast<int>(m_current.size()) + 1; }
    // The ended lines; a line still open is not among them.
    const QStringList& lines() const { return m_lines; }

private:
    QStringList m_lines;
    QString m_current;
};

// Appends empty lines until `lines` holds `total`; longer content stays as it is.
void padLines(QStringList& lines, int total);

// `count` times the character `ch`, the rules between the blocks of a document.
QString ruleLine(QChar ch, int count);

} // namespace vesk
