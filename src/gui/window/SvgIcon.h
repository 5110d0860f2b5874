#pragma once

#include <QIcon>
#include <QString>

// An SVG icon read at its first drawing, and read once: Qt's own SVG icon engine reads the
// file when the icon is made, to check it, and again for every size it draws. The pictures
// are the ones Qt's engine draws (QSvgRenderer at the size asked for, the style's own
// disabled and selected looks).
namespace vesk {

QIcon svgIcon(const QString& path);

// The same for a window's icon: it offers the window manager the sizes an X11 window draws of
// an SVG icon (16 to 128 pixels), each drawn once, so that showing a window reads no file and
// loads no icon plugin.
QIcon svgWindowIcon(const QString& path);

} // namespace vesk
