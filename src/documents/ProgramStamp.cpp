/*
 * Builds the date and the two footer lines; programLines takes its date through documentDate, so
 * both show it in one format.
 */
#include "ProgramStamp.h"

namespace vesk {

using namespace Qt::Literals::StringLiterals;

QString documentDate(QDate date) {
    return date.toString(u"dd.MM.yyyy"_s);
}

QStringList programLines(const ProgramStamp& stamp) {
    return {u"Vesk - program za izračun norma sati i cijene usluge arhitekata"_s,
            u"i ovlaštenih inženjera HK,  i. "_s + stamp.version + u",  dne: "_s +
                documentDate(stamp.today)};
}

} // namespace vesk
