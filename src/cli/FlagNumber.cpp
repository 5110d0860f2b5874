/*
 * Turns a typed number into its decimal-comma form and hands that to parseEntry, so 7.5 and 7,5
 * read alike.
 */
#include "FlagNumber.h"

#include "commands/NumberEntry.h"

namespace vesk::cli {

QString boxNumberText(const QString& text) {
    QString number = text.trimmed();
    if (!number.contains(u',') && number.count(u'.') == 1) {
        number.replace(u'.', u',');
    }
    return number;
}

std::optional<double> flagNumber(const QString& text) {
    return parseEntry(boxNumberText(text));
}

} // namespace vesk::cli
