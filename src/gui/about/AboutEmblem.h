#pragma once

#include <QPixmap>
#include <QSize>

// The about box's small picture: a drawn building elevation with a set square.
namespace vesk {

QPixmap aboutEmblem(QSize size);

} // namespace vesk
