#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <optional>

// The Windows ANSI code page of a help file's language (its LCID in "/#SYSTEM"),
// as an encoding name. Files without a known language are taken as Central
// European ("windows-1250"), the code page of the program's own documents.
namespace vesk::chm {

QByteArray codePageForLocale(std::optional<quint32> localeId);

} // namespace vesk::chm
