#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// How every search of the program compares text: case and diacritics do not count ("secer"
// finds "šećer", "Đurđica" is "durdica"), and "dj" is written for "đ" ("djakovo" finds
// "Đakovo").
namespace vesk {

// Lower case without diacritics, "dj" as "d". Every search and find folds with this.
QString foldForSearch(QStringView text);

// The folded text and, for each of its units, the position in the text it comes from.
struct FoldedText {
    QString text;
    QList<qsizetype> origins;
};
FoldedText foldWithOrigins(QStringView text);

} // namespace vesk
