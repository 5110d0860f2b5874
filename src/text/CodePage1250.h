#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

// Code page 1250, the Central European one of Windows, from a table of its upper half: exact on
// every system, also where Qt has no ICU to convert it (the Windows build).
namespace vesk {

// The byte of one character, or nothing when the code page cannot hold it.
std::optional<char> cp1250Byte(char32_t codePoint);

// Bytes of the code page as text, every byte one character.
QString decodeCp1250(QByteArrayView bytes);

// Whether `encoding` names the code page ("windows-1250", "cp1250", any case).
bool isCp1250Name(QByteArrayView encoding);

} // namespace vesk
