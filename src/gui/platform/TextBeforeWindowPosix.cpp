/*
 * Writes the text as UTF-8 to stdout or stderr, adding no newline.
 */
#include "TextBeforeWindow.h"

#include <cstdio>

namespace vesk {

void writeBeforeWindow(const QString& text, bool toStandardError) {
    std::fputs(text.toUtf8().constData(), toStandardError ? stderr : stdout);
}

} // namespace vesk
