#pragma once

#include <QString>
#include <QStringView>

// How every search of the program compares text: case and diacritics do not count ("secer"
// finds "šećer", "Đurđica" is "durdica").
namespace vesk {

// Lower case without diacritics, one UTF-16 unit for each, so positions carry over.
QString foldForSearch(QStringView text);

} // namespace vesk
