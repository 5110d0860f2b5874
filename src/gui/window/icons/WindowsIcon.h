#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// A Windows icon file (.ico) holding the pictures as PNG images, one entry for each side (up
// to 256), as Windows since Vista reads them: the program's icon in Explorer and the task bar.
namespace vesk {

QByteArray windowsIconBytes(const QList<QImage>& pictures);

} // namespace vesk
