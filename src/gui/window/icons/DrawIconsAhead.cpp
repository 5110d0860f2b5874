// Build tool: draws SVG icons at the sizes a window first shows them, as the icon engine does,
// so that the first paint copies pictures instead of reading and drawing SVG files.
//   vesk-draw-icons-ahead SIDE[,SIDE...] OUTPUT_FOLDER FILE.svg...   (writes FILE.svg.drawn)
#include "gui/window/SvgDrawing.h"
#include "gui/window/SvgPicture.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QList<int> sides;
    for (const QString& side : arguments.value(1).split(u',')) {
        sides.append(side.toInt());
    }
    if (arguments.size() < 4 || sides.contains(0)) {
        std::fprintf(stderr,
                     "usage: vesk-draw-icons-ahead SIDE[,SIDE...] OUTPUT_FOLDER FILE.svg...\n");
        return 2;
    }
    const QDir output(arguments.at(2));
    for (const QString& path : arguments.mid(3)) {
        QSvgRenderer renderer(path);
        vesk::DrawnAhead drawn{renderer.defaultSize(), {}};
        for (const int side : sides) {
            const QSize size = vesk::svgPictureSize(drawn.svgSize, QSize(side, side));
            if (!renderer.isValid() || size.isEmpty()) {
                std::fprintf(stderr, "%s: not an SVG picture\n", qPrintable(path));
                return 1;
            }
            drawn.pictures.append(vesk::drawSvgPicture(renderer, size));
        }
        QSaveFile file(output.filePath(QFileInfo(path).fileName() + QStringLiteral(".drawn")));
        if (!file.open(QIODevice::WriteOnly) || file.write(vesk::drawnAheadBytes(drawn)) < 0 ||
            !file.commit()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(file.fileName()),
                         qPrintable(file.errorString()));
            return 1;
        }
    }
    return 0;
}
