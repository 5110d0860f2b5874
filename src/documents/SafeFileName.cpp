#include "SafeFileName.h"

#include "FileTarget.h"

#include <QTextBoundaryFinder>
#include <array>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QChar kReplacement = u'_';

bool unfitForFileName(QChar ch) {
    static const QString kForbidden = QStringLiteral("/\\<>:\"|?*");
    return ch.unicode() < 0x20 || ch.unicode() == 0x7F || kForbidden.contains(ch);
}

bool isWindowsDeviceName(QStringView base) {
    static const std::array<QString, 4> kDevices{u"CON"_s, u"PRN"_s, u"AUX"_s, u"NUL"_s};
    for (const QString& device : kDevices) {
        if (base.compare(device, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return base.size() == 4 &&
           (base.first(3).compare(u"COM", Qt::CaseInsensitive) == 0 ||
            base.first(3).compare(u"LPT", Qt::CaseInsensitive) == 0) &&
           base[3] >= u'1' && base[3] <= u'9';
}

// Windows reads "con.txt", "Con .pdf" and "nul.tar.gz" all as the device: the part before
// the first dot, without its trailing blanks, is what counts.
void keepClearOfWindowsDevices(QString& stem) {
    QStringView base =
        QStringView(stem).first(stem.indexOf(u'.') < 0 ? stem.size() : stem.indexOf(u'.'));
    while (!base.isEmpty() && base.back() == u' ') {
        base.chop(1);
    }
    if (isWindowsDeviceName(base)) {
        stem.insert(base.size(), kReplacement);
    }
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
    keepClearOfWindowsDevices(stem);
    return stem;
}

QString fittedFileStem(const QString& stem, int limitBytes) {
    const qsizetype budget = limitBytes - kNumberRoomBytes - kEndingBytes;
    if (stem.toUtf8().size() <= budget) {
        return stem;
    }
    // Cut between whole characters, a letter and its accents together.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, stem);
    qsizetype fits = 0;
    qsizetype bytes = 0;
    for (qsizetype end = characters.toNextBoundary(); end > 0; end = characters.toNextBoundary()) {
        bytes += QStringView(stem).sliced(fits, end - fits).toUtf8().size();
        if (bytes > budget) {
            break;
        }
        fits = end;
    }
    return fits > 0 ? stem.first(fits) : QString(kReplacement);
}

QString documentFileStem(const QString& folder, const QString& title) {
    return fittedFileStem(safeFileStem(title), nameLimitBytes(folder));
}

} // namespace vesk
