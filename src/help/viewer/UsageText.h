#pragma once

#include <QString>

// What `vesk-help --help` prints, in Croatian.
namespace vesk {

QString helpUsageText();

} // namespace vesk
