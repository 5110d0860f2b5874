#include "DocumentNumbering.h"

#include "OfferNumberLock.h"

#include <QDir>
#include <QFileInfo>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kTxt = u".txt"_s;

QStringList fileNames(const QString& folder) {
    return QDir(folder).entryList(QDir::Files);
}

bool exists(const QString& folder, const QString& name) {
    return QFileInfo::exists(QDir(folder).filePath(name));
}

} // namespace

QString numberDocument(const QString& folder, const QString& stem) {
    int number = 1;
    for (const QString& name : fileNames(folder)) {
        if (name.size() >= stem.size() + kTxt.size() &&
            name.startsWith(stem, Qt::CaseInsensitive) &&
            name.endsWith(kTxt, Qt::CaseInsensitive)) {
            ++number;
        }
    }
    // Counting alone could land on a file the user kept; a numbered report never replaces one.
    while (exists(folder, stem + QString::number(number) + kTxt)) {
        ++number;
    }
    return stem + QString::number(number) + kTxt;
}

int numberDocument(const QString& folder) {
    int number = 1;
    for (const QString& name : fileNames(folder)) {
        if (name.endsWith(kTxt, Qt::CaseInsensitive)) {
            ++number;
        }
    }
    // At most `number` steps over files: fewer offer files than that lie above the count. A
    // number another open offer holds is passed over whatever its file.
    for (int steps = number;;) {
        if (offerNumberHeld(folder, number)) {
            ++number;
        } else if (steps > 0 && exists(folder, offerNameFor(number) + kTxt)) {
            --steps;
            ++number;
        } else {
            return number;
        }
    }
}

QString offerNameFor(int number) {
    return u"ponuda br "_s + QString::number(number);
}

} // namespace vesk
