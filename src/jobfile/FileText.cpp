/*
 * Walks the text by code point instead of UTF-16 unit, so the cut never splits a surrogate pair
 * and dropped format characters do not use up the length.
 */
#include "FileText.h"

namespace vesk {

QString fileText(const QString& text) {
    QString shown;
    shown.reserve(std::min(text.size(), kLongestFileText + 1));
    qsizetype characters = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A lone surrogate keeps its own value, which has category Other_Surrogate, and so becomes
        // a space.
        const char32_t code =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
                ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                : text.at(i).unicode();
        const qsizetype units = code > 0xFFFF ? 2 : 1;
        const QChar::Category category = QChar::category(code);
        if (category != QChar::Other_Format) {
            // Tested before adding: 80 characters pass unchanged, and only an 81st that counts
            // brings the ellipsis.
            if (characters == kLongestFileText) {
                shown += QChar(0x2026);
                return shown;
            }
            ++characters;
            if (category == QChar::Other_Control || category == QChar::Other_Surrogate) {
                shown += u' ';
            } else {
                shown += text.mid(i, units);
            }
        }
        i += units - 1;
    }
    return shown;
}

} // namespace vesk
