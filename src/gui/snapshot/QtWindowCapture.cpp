/*
 * Refreshes the window, grabs it into an image, brings that to logical size and encodes it in
 * memory. A missing window, an empty grab and a failed encoding give the same error with no bytes.
 */
#include "QtWindowCapture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPixmap>

namespace vesk {

namespace {

WindowPicture failed() {
    return {QByteArray(), unreadablePicture()};
}

} // namespace

QtWindowCapture::QtWindowCapture(QWidget* window, std::function<void()> drawModel)
    : m_window(window)
    , m_drawModel(std::move(drawModel)) {}

QString QtWindowCapture::windowCaption() const {
    return m_window ? m_window->windowTitle() : QString();
}

WindowPicture QtWindowCapture::captureWindow() {
    if (!m_window) {
        return failed();
    }
    if (m_drawModel) {
        m_drawModel();
    }
    // Pending layout and resize events are handled first, so the grab includes their effect.
    QCoreApplication::processEvents();
    QImage image = m_window->grab().toImage();
    if (image.isNull()) {
        return failed();
    }
    // At a pixel ratio of 2, an 800 x 600 window is grabbed as 1600 x 1200 and scaled back.
    if (image.size() != m_window->size()) { // a high-density screen
        image = image.scaled(m_window->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QByteArray bmp;
    QBuffer buffer(&bmp);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "BMP")) {
        return failed();
    }
    return {bmp, std::nullopt};
}

} // namespace vesk
