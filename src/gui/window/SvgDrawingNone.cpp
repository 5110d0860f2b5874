/*
 * Draws nothing: the size is invalid and every picture null, on which SvgSource scales a picture
 * drawn ahead.
 */
#include "SvgDrawing.h"

#include <utility>

namespace vesk {

struct SvgDrawing::Renderer {};

SvgDrawing::SvgDrawing(QString path)
    : m_path(std::move(path)) {}

SvgDrawing::~SvgDrawing() = default;

QSize SvgDrawing::defaultSize() {
    return {};
}

QPixmap SvgDrawing::draw(const QSize& /*size*/) {
    return {};
}

} // namespace vesk
