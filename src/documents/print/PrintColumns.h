#pragma once

#include "PrintLines.h"

#include <QList>
#include <QString>

// Lays printed text out in columns counted from 1, the way the direct print places it: every
// Tab(n) starts a run of its own at column n, so the printer puts it at n average character
// widths whatever the face. Columns are counted in characters.
namespace vesk {

class PrintColumns {
public:
    // The font size of the lines from the current one on.
    void setPoints(int points) { m_current.points = points; }

    // Tab(n): the next text starts in column n; when the line is already past n, it starts
    // there on a new line. Columns below 1 count as 1.
    void tab(int column);
    void write(const QString& text);
    // Tab(column - length) and the text, so that it ends in column - 1.
    void rightAligned(const QString& text, int column);
    void endLine();
    // A whole line of text from column 1.
    void line(const QString& text);
    void emptyLines(int count);

    // The ended lines; a line still open is not among them.
    const QList<PrintLine>& lines() const { return m_lines; }

private:
    int column() const { return m_length + 1; }

    QList<PrintLine> m_lines;
    PrintLine m_current;
    int m_length = 0;       // characters on the current line, the padding of tabs included
    bool m_runOpen = false; // the next text continues the last run
};

} // namespace vesk
