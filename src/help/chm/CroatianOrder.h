#pragma once

#include <QStringView>

// Croatian alphabetical order, the same on every platform (Qt's collator follows the
// system's ICU, which a Windows build lacks): a b c č ć d dž đ e … l lj m n nj o … s š
// t u v z ž, the digraphs as one letter each, case and other letters' marks only
// breaking ties.
namespace vesk::chm {

bool croatianLess(QStringView a, QStringView b);

} // namespace vesk::chm
