// render-icon SVG SIZE PNG: draws the SVG into a SIZE x SIZE picture with a transparent
// background and writes it as PNG; exit status 1 when either file fails.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fputs("usage: render-icon SVG SIZE PNG\n", stderr);
        return 1;
    }
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    bool sized = false;
    const int size = arguments.at(2).toInt(&sized);
    QSvgRenderer renderer(arguments.at(1));
    if (!sized || size <= 0 || !renderer.isValid()) {
        std::fprintf(stderr, "render-icon: cannot draw %s at %s\n", argv[1], argv[2]);
        return 1;
    }
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        renderer.render(&painter);
    }
    if (!picture.save(arguments.at(3), "PNG")) {
        std::fprintf(stderr, "render-icon: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
