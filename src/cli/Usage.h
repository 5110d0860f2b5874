#pragma once

#include <QString>

// The short usage text, with the valid values of every option.
namespace vesk::cli {

QString usageText();

} // namespace vesk::cli
