#pragma once

#include <QElapsedTimer>
#include <QIODevice>

// A long batch's progress on one line of standard error, rewritten in place: the rows done,
// rows a second and, when the input's size is known, the time left.
namespace vesk::cli {

class BatchProgress {
public:
    // `inputBytes` is the input's size, or -1 when it is not known (a pipe).
    BatchProgress(QIODevice& terminal, qint64 inputBytes);

    // At most a few times a second.
    void update(qint64 rows, qint64 bytesRead);
    // The last figures, and the line ended.
    void finish(qint64 rows, qint64 bytesRead);

private:
    void show(qint64 rows, qint64 bytesRead, bool last);

    QIODevice& m_terminal;
    qint64 m_inputBytes;
    QElapsedTimer m_clock;
    qint64 m_shownAt = 0;
};

} // namespace vesk::cli
