#include "SafeFileName.h"

namespace vesk {

namespace {

constexpr QChar kReplacement = u'_';

bool unfitForFileName(QChar ch) {
    static const QString forbidden = QStringLiteral("/\\<>:\"|?*");
    return ch.unicode() < 0x20 || ch.unicode() == 0x7F || forbidden.contains(ch);
}

} // namespace

QString safeFileStem(const QString& title) {
    QString stem = title;
    for (QChar& ch : stem) {
        if (unfitForFileName(ch)) {
            ch = kReplacement;
        }
    }
    const bool onlyDots = !stem.isEmpty() && stem.count(u'.') == stem.size();
    if (stem.isEmpty() || onlyDots) {
        return QString(std::max<qsizetype>(1, stem.size()), kReplacement);
    }
    return stem;
}

} // namespace vesk
