#pragma once

#include <QString>

namespace vesk {

// A label's text of several lines as one line of a document: each line break a space.
inline QString oneLine(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

} // namespace vesk
