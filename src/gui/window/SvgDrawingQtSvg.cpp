/*
 * Draws SVG files with QSvgRenderer. The file is loaded at the first call for a size or a picture,
 * and the renderer is kept for later ones.
 */
#include "SvgDrawing.h"

#include <QPainter>
#include <QSvgRenderer>
#include <utility>

namespace vesk {

struct SvgDrawing::Renderer {
    QSvgRenderer svg;
};

SvgDrawing::SvgDrawing(QString path)
    : m_path(std::move(path)) {}

SvgDrawing::~SvgDrawing() = default;

QSize SvgDrawing::defaultSize() {
    if (!m_renderer) {
        m_renderer = std::make_unique<Renderer>();
        m_renderer->svg.load(m_path);
    }
    return m_renderer->svg.defaultSize();
}

QPixmap SvgDrawing::draw(const QSize& size) {
    // Called for its side effect: it creates and loads m_renderer, which the next line
    // dereferences.
    defaultSize();
    return drawSvgPicture(m_renderer->svg, size);
}

QPixmap drawSvgPicture(QSvgRenderer& renderer, const QSize& size) {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter);
    // The painter outlives the return statement, so it must let go of the pixmap here.
    painter.end();
    return picture;
}

} // namespace vesk
