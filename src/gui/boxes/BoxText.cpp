/*
 * Makes message text fit a box by working on lists of lines. boxLines splits the text and limits
 * the length and number of lines, shortenedLines cuts a list further, brokenWords gives long words
 * places to wrap, and boxMarkup turns the lines into HTML with tables for tabbed ones. Where lines
 * are dropped, a mark stands in their place and the end of the text is kept as far as there is
 * room. No function keeps state between calls.
 */
#include "BoxText.h"

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kLeftOut = u"…"_s;
constexpr qsizetype kQuestionLines = 2;

// The last `count` lines of `plain`.
QStringList lastLines(const QString& plain, qsizetype count) {
    // Steps back one line break per round; -1 means the start was reached and the whole text is
    // returned. For "a\nb\nc" and 2 it goes from 5 to 3 to 1 and yields "b" and "c". A position of
    // 0 is handled apart, because lastIndexOf reads -1 as the last character.
    qsizetype from = plain.size();
    for (qsizetype i = 0; i < count && from >= 0; ++i) {
        from = from > 0 ? plain.lastIndexOf(u'\n', from - 1) : -1;
    }
    return plain.mid(from + 1).split(u'\n');
}

QString cutLine(const QString& line) {
    if (line.size() <= kLongestBoxLine) {
        return line;
    }
    qsizetype end = kLongestBoxLine;
    // A cut between the two halves of a surrogate pair would leave a broken character, so the
    // first half goes too.
    if (line.at(end - 1).isHighSurrogate()) {
        --end;
    }
    return line.left(end) + kLeftOut;
}

QString tableRow(const QString& line) {
    QString row = u"<tr>"_s;
    const QStringList cells = line.split(u'\t');
    for (qsizetype i = 0; i < cells.size(); ++i) {
        row += (i == 0 ? u"<td>"_s : u"<td align=\"right\" style=\"padding-left:16px\">"_s) +
               cells.at(i).toHtmlEscaped() + u"</td>"_s;
    }
    return row + u"</tr>"_s;
}

} // namespace

QStringList boxLines(const QString& text) {
    QString plain = text;
    // The pair has to be replaced first, or each "\r\n" would turn into two line breaks.
    plain.replace(u"\r\n"_s, u"\n"_s);
    plain.replace(u'\r', u'\n');
    QStringList lines;
    qsizetype start = 0;
    while (start <= plain.size() && lines.size() < kMostBoxLines) {
        const qsizetype found = plain.indexOf(u'\n', start);
        const qsizetype end = found < 0 ? plain.size() : found;
        // One character beyond the limit is enough for cutLine to see that the line is too long,
        // without copying a huge line whole.
        lines.append(cutLine(plain.mid(start, std::min(end - start, kLongestBoxLine + 1))));
        start = end + 1;
    }
    // Only the last line moves `start` past the end, so here nothing was left out. Empty text
    // gives one empty line.
    if (start > plain.size()) {
        return lines;
    }
    const QStringList tail = lastLines(plain, kQuestionLines);
    // Leaves room for the mark and the tail, so the total is again kMostBoxLines.
    lines = lines.mid(0, kMostBoxLines - tail.size() - 1);
    lines.append(kLeftOut);
    for (const QString& line : tail) {
        lines.append(cutLine(line));
    }
    return lines;
}

QStringList shortenedLines(const QStringList& lines, qsizetype kept) {
    if (lines.size() <= kept) {
        return lines;
    }
    // Keeping 5 of 10 lines gives two first lines, the mark and the last two. The tail shrinks
    // before the head: 3 gives one, the mark and one. At least a first line and the mark remain,
    // so a limit of 1 still gives two lines.
    const qsizetype tail = std::min(kQuestionLines, std::max<qsizetype>(kept - 2, 0));
    QStringList shortened = lines.mid(0, std::max<qsizetype>(kept - tail - 1, 1));
    shortened.append(kLeftOut);
    shortened.append(lines.mid(lines.size() - tail));
    return shortened;
}

QStringList brokenWords(const QStringList& lines) {
    constexpr qsizetype kLongestWord = 40;
    QStringList broken;
    for (const QString& line : lines) {
        QString out;
        qsizetype run = 0;
        for (const QChar c : line) {
            out += c;
            run = c.isSpace() ? 0 : run + 1;
            // Adds a zero-width space, an invisible place to wrap, after 40 characters without a
            // space; a word of 100 gets one after 40 and one after 80. After a high surrogate it
            // waits for the second half.
            if (run >= kLongestWord && !c.isHighSurrogate()) {
                out += QChar(0x200B);
                run = 0;
            }
        }
        broken.append(out);
    }
    return broken;
}

bool needsMarkup(const QStringList& lines) {
    return std::any_of(lines.cbegin(), lines.cend(),
                       [](const QString& line) { return line.contains(u'\t'); });
}

// Consecutive tabbed lines share one table so that their columns line up; a line without a tab
// closes it. Text is escaped, and an empty line gets a non-breaking space to keep its height.
QString boxMarkup(const QStringList& lines) {
    QString html;
    bool inTable = false;
    for (const QString& line : lines) {
        const bool row = line.contains(u'\t');
        if (row && !inTable) {
            html += u"<table cellspacing=\"0\" cellpadding=\"1\">"_s;
        } else if (!row && inTable) {
            html += u"</table>"_s;
        }
        inTable = row;
        html +=
            row ? tableRow(line)
                : u"<div>"_s + (line.isEmpty() ? u"&nbsp;"_s : line.toHtmlEscaped()) + u"</div>"_s;
    }
    if (inTable) {
        html += u"</table>"_s;
    }
    return html;
}

} // namespace vesk
