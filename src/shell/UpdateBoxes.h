#pragma once

#include "model/Boxes.h"
#include "model/WindowGeometry.h"
#include "shell/UpdateAnswer.h"

#include <optional>

// The box that tells the user what an update check found; nothing for a
// cancelled check. For a newer archive, button 0 ("&Odmah") asks to open the
// download page.
namespace vesk {

inline constexpr int kDownloadNowButton = 0;

std::optional<BoxRequest> updateAnswerBox(const UpdateAnswer& answer, const WindowGeometry& window);

} // namespace vesk
