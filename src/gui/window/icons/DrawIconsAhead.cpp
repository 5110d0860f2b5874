// Build tool: draws SVG icons at the sizes a window first shows them, as the icon engine does,
// so that the first paint copies pictures instead of reading and drawing SVG files; and the
// program's Windows icon file.
//   vesk-draw-icons-ahead SIDE[,SIDE...] OUTPUT_FOLDER FILE.svg...   (writes FILE.svg.drawn)
//   vesk-draw-icons-ahead --ico SIDE[,SIDE...] OUTPUT.ico FILE.svg
#include "gui/window/SvgDrawing.h"
#include "gui/window/SvgPicture.h"
#include "gui/window/icons/WindowsIcon.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <cstdio>
#include <optional>

namespace {

QList<int> sidesOf(const QString& list) {
    QList<int> sides;
    for (const QString& side : list.split(u',')) {
        sides.append(side.toInt());
    }
    return sides;
}

bool written(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(file.fileName()),
                     qPrintable(file.errorString()));
        return false;
    }
    return true;
}

// The pictures of the SVG file at each side, none when it is no SVG picture.
std::optional<vesk::DrawnAhead> drawn(const QString& path, const QList<int>& sides) {
    QSvgRenderer renderer(path);
    vesk::DrawnAhead pictures{renderer.defaultSize(), {}};
    for (const int side : sides) {
        const QSize size = vesk::svgPictureSize(pictures.svgSize, QSize(side, side));
        if (!renderer.isValid() || size.isEmpty()) {
            std::fprintf(stderr, "%s: not an SVG picture\n", qPrintable(path));
            return std::nullopt;
        }
        pictures.pictures.append(vesk::drawSvgPicture(renderer, size));
    }
    return pictures;
}

// Each side in a square of its own, the picture centred, as an icon file holds it.
QList<QImage> squares(const vesk::DrawnAhead& pictures, const QList<int>& sides) {
    QList<QImage> images;
    for (qsizetype i = 0; i < sides.size(); ++i) {
        QImage square(sides[i], sides[i], QImage::Format_ARGB32);
        square.fill(Qt::transparent);
        QPainter painter(&square);
        const QPixmap& picture = pictures.pictures[i];
        painter.drawPixmap((sides[i] - picture.width()) / 2, (sides[i] - picture.height()) / 2,
                           picture);
        images.append(square);
    }
    return images;
}

int usage() {
    std::fprintf(stderr, "usage: vesk-draw-icons-ahead SIDE[,SIDE...] OUTPUT_FOLDER FILE.svg...\n"
                         "       vesk-draw-icons-ahead --ico SIDE[,SIDE...] OUTPUT.ico FILE.svg\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    const bool icon = arguments.value(1) == QStringLiteral("--ico");
    if (icon) {
        arguments.removeAt(1);
    }
    const QList<int> sides = sidesOf(arguments.value(1));
    if (arguments.size() < 4 || sides.contains(0) || (icon && arguments.size() != 4)) {
        return usage();
    }
    if (icon) {
        const std::optional<vesk::DrawnAhead> pictures = drawn(arguments.at(3), sides);
        return pictures &&
                       written(arguments.at(2), vesk::windowsIconBytes(squares(*pictures, sides)))
                   ? 0
                   : 1;
    }
    const QDir output(arguments.at(2));
    for (const QString& path : arguments.mid(3)) {
        const std::optional<vesk::DrawnAhead> pictures = drawn(path, sides);
        if (!pictures ||
            !written(output.filePath(QFileInfo(path).fileName() + QStringLiteral(".drawn")),
                     vesk::drawnAheadBytes(*pictures))) {
            return 1;
        }
    }
    return 0;
}
