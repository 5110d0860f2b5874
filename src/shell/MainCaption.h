#pragma once

#include "shell/ProgramVersion.h"

#include <QString>

// The main window's caption and the description the about box takes from it.
namespace vesk {

// " Vesk - program za izračun ... inženjera,  i. 1.2.0"
QString mainWindowCaption(const ProgramVersion& version);

// The caption up to, not including, its first comma (all of it when it has none).
QString captionDescription(const QString& caption);

} // namespace vesk
