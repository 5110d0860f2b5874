#include "SafeFileName.h"

namespace vesk {

namespace {

constexpr QChar kReplacement = u'_';

bool unfitForFileName(QChar ch) {
    static const QString kForbidden = QStringLiteral("/\\<>:\"|?*");
    return ch.unicode() < 0x20 || ch.unicode() == 0x7F || kForbidden.contains(ch);
}

} // namespace

QString safeFileStem(const QString& title) {
    QString stem = title;
    for (QChar& ch : stem) {
        if (unfitForFileName(ch)) {
            ch = kReplacement;
        }
    }
    // Leading dots would make "." or ".." of a title, or a file hidden from the user.
    for (qsizetype i = 0; i < stem.size() && stem[i] == u'.'; ++i) {
        stem[i] = kReplacement;
    }
    if (stem.isEmpty()) {
        return {kReplacement};
    }
    return stem;
}

} // namespace vesk
