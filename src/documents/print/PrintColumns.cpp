/*
 * Builds lines out of runs that carry their start column, so a gap is a number and not spaces.
 * m_length counts text and gaps alike and gives the next column, while m_runOpen decides whether
 * new text joins the last run.
 */
#include "PrintColumns.h"

#include <algorithm>

namespace vesk {

void PrintColumns::tab(int column) {
    column = std::max(1, column);
    if (this->column() > column) {
        endLine();
    }
    // Only the length moves here; the next write opens a run at this column.
    m_length = column - 1;
    m_runOpen = false;
}

void PrintColumns::write(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    if (m_runOpen) {
        m_current.runs.back().text += text;
    } else {
        m_current.runs.append(PrintRun{column(), text});
        m_runOpen = true;
    }
    m_length += static_cast<int>(text.size());
}

void PrintColumns::rightAligned(const QString& text, int column) {
    tab(column - static_cast<int>(text.size()));
    write(text);
}

void PrintColumns::endLine() {
    m_lines.append(m_current);
    // Only the runs are cleared: the font size stays in m_current for the next line.
    m_current.runs.clear();
    m_length = 0;
    m_runOpen = false;
}

void PrintColumns::line(const QString& text) {
    write(text);
    endLine();
}

void PrintColumns::emptyLines(int count) {
    if (m_length > 0) {
        endLine();
    }
    for (int i = 0; i < count; ++i) {
        endLine();
    }
}

} // namespace vesk
