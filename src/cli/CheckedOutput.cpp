/*
 * Counts a write as done only when the device accepts every byte, and words a failure from the
 * device's own error string.
 */
#include "CheckedOutput.h"

#include <QString>

namespace vesk::cli {

using namespace Qt::Literals::StringLiterals;

bool writeAll(QIODevice& device, const QByteArray& bytes) {
    return bytes.isEmpty() || device.write(bytes) == bytes.size();
}

QByteArray outputFailedText(const QIODevice& out) {
    return (u"vesk-calc: standardni izlaz ne može se pisati: "_s + out.errorString() + u'\n')
        .toUtf8();
}

} // namespace vesk::cli
