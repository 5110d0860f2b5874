/*
 * Measures time from construction and redraws one status line, which update throttles and finish
 * forces. Both go through show, whose rates are averages since the start and not of the last
 * interval.
 */
#include "BatchProgress.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace vesk::cli {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 kIntervalMs = 250;

} // namespace

BatchProgress::BatchProgress(QIODevice& terminal, qint64 inputBytes)
    : m_terminal(terminal)
    , m_inputBytes(inputBytes) {
    m_clock.start();
}

void BatchProgress::update(qint64 rows, qint64 bytesRead) {
    // m_shownAt starts at 0, so a batch done within 250 ms shows only the line from finish.
    if (m_clock.elapsed() - m_shownAt >= kIntervalMs) {
        show(rows, bytesRead, false);
    }
}

void BatchProgress::finish(qint64 rows, qint64 bytesRead) {
    show(rows, bytesRead, true);
}

void BatchProgress::show(qint64 rows, qint64 bytesRead, bool last) {
    m_shownAt = m_clock.elapsed();
    const double seconds = std::max<double>(static_cast<double>(m_shownAt), 1.0) / 1000.0;
    QString line = u"\rvesk-calc: obrađeno redaka: "_s + QString::number(rows) + u", "_s +
                   QString::number(std::llround(static_cast<double>(rows) / seconds)) +
                   u" redaka/s"_s;
    if (!last && m_inputBytes > 0 && bytesRead > 0) {
        // With 2 MB of 10 MB read in 4 s the rate is 0.5 MB/s, and the remaining 8 MB give 16 s.
        const double left = static_cast<double>(m_inputBytes - bytesRead) /
                            (static_cast<double>(bytesRead) / seconds);
        line += u", još "_s + QString::number(std::llround(std::max(left, 0.0))) + u" s"_s;
    }
    // Blanks over the end of a longer line before.
    line += last ? u"        \n"_s : u"        "_s;
    m_terminal.write(line.toUtf8());
}

} // namespace vesk::cli
