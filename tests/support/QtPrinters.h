/*
 * Gives GoogleTest overloads that it finds by argument-dependent lookup when printing a value, so
 * they must stay in the namespace of Qt's types.
 */
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <ostream>

// Qt's values in GoogleTest's messages as text, not as UTF-16 units or bytes.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* out) {
    *out << '{';
    // The separator precedes every item but the first: a, b gives {"a", "b"}, an empty list {}.
    for (qsizetype i = 0; i < list.size(); ++i) {
        *out << (i != 0 ? ", \"" : "\"") << list[i].toStdString() << '"';
    }
    *out << '}';
}

// Position, then size rather than the far corner: QRect(1, 2, 30, 40) prints (1, 2, 30 x 40).
inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << "(" << rect.x() << ", " << rect.y() << ", " << rect.width() << " x " << rect.height()
         << ")";
}

inline void PrintTo(const QPoint& point, std::ostream* out) {
    *out << "(" << point.x() << ", " << point.y() << ")";
}
