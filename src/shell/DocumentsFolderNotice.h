#pragma once

#include "ProgramFolder.h"
#include "SettingsStore.h"
#include "model/Boxes.h"

// A user whose documents stay in the folder of earlier versions (not in Documents/Vesk) is
// told where they are, once for each such folder ("MapaDokumenata" remembers it).
namespace vesk {

BoxRequest keptDocumentsNotice(const QString& folder);

// Shows the notice when `chosen` kept the earlier folder and the user was not told of it.
void tellWhereDocumentsStay(const ChosenFolder& chosen, SettingsStore& settings, Boxes& boxes);

} // namespace vesk
