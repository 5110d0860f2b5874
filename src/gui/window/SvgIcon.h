#pragma once

#include <QIcon>
#include <QString>

// An SVG icon read at its first drawing, and read once: Qt's own SVG icon engine reads the
// file when the icon is made, to check it, and again for every size it draws. The pictures
// are the ones Qt's engine draws (QSvgRenderer at the size asked for, the style's own
// disabled and selected looks).
namespace vesk {

QIcon svgIcon(const QString& path);

} // namespace vesk
