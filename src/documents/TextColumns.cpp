/*
 * Builds text in fixed columns: tab pads the open line m_current, write appends to it and endLine
 * moves it to m_lines. centred and rightAligned convert the text first, because its place depends
 * on the length actually written.
 */
#include "TextColumns.h"

#include "Cp1250.h"
#include "engine/Rounding.h"

#include <algorithm>

namespace vesk {

int centredColumn(int length) {
    // A length of 75 gives 2.5 and column 2; a length of 73 gives 3.5 and column 4.
    const double start = roundHalfEven((kPageWidth - length) / 2.0);
    return std::max(1, static_cast<int>(start));
}

void TextColumns::tab(int column) {
    column = std::max(1, column);
    // With 10 characters written, column() is 11: tab(11) adds nothing, tab(10) starts a new line
    // with 9 spaces.
    if (this->column() > column) {
        endLine();
        m_current = QString(column - 1, u' ');
    } else {
        m_current += QString(column - this->column(), u' ');
    }
}

void TextColumns::write(const QString& text) {
    m_current += cp1250Text(text);
}

void TextColumns::centred(const QString& text) {
    const QString shown = cp1250Text(text);
    tab(centredColumn(static_cast<int>(shown.size())));
    m_current += shown;
}

void TextColumns::rightAligned(const QString& text, int column) {
    const QString shown = cp1250Text(text);
    tab(column - static_cast<int>(shown.size()));
    m_current += shown;
}

void TextColumns::endLine() {
    m_lines.append(m_current);
    m_current.clear();
}

void TextColumns::emptyLines(int count) {
    if (!m_current.isEmpty()) {
        endLine();
    }
    for (int i = 0; i < count; ++i) {
        endLine();
    }
}

void TextColumns::line(const QString& text) {
    write(text);
    endLine();
}

void padLines(QStringList& lines, int total) {
    while (lines.size() < total) {
        lines.append(QString());
    }
}

QString ruleLine(QChar ch, int count) {
    return {count, ch};
}

} // namespace vesk
