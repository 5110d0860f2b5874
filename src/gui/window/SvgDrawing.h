#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <memory>

class QSvgRenderer;

// An SVG file drawn at any size, where this Qt has Qt Svg. A Qt without it (the Windows build:
// Debian has no source of Qt Svg 6.4 to build it from) draws nothing, and an icon shows its
// pictures drawn ahead at build time instead.
namespace vesk {

class SvgDrawing {
public:
    explicit SvgDrawing(QString path);
    ~SvgDrawing();
    SvgDrawing(const SvgDrawing&) = delete;
    SvgDrawing& operator=(const SvgDrawing&) = delete;

    // Empty when the file cannot be drawn here.
    QSize defaultSize();
    // A null picture when the file cannot be drawn here.
    QPixmap draw(const QSize& size);

private:
    struct Renderer; // what draws, for each Qt
    QString m_path;
    std::unique_ptr<Renderer> m_renderer; // read at the first drawing
};

// The picture of `renderer` at `size` on a transparent ground, as the build tool draws it ahead.
QPixmap drawSvgPicture(QSvgRenderer& renderer, const QSize& size);

} // namespace vesk
