#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The single-byte code page 1250 of the documents. Every character takes one column and
// one byte; a character the code page cannot hold becomes "?" instead of failing the file.
namespace vesk {

// The text as the document will hold it: composed (NFC), one character per byte, every
// character outside code page 1250 replaced by "?".
QString cp1250Text(const QString& text);

// The lines in code page 1250, each ended by CR LF, without a byte-order mark.
QByteArray encodeLines(const QStringList& lines);

} // namespace vesk
