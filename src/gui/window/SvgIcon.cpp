#include "SvgIcon.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <memory>

namespace vesk {

namespace {

class SvgIconEngine final : public QIconEngine {
public:
    explicit SvgIconEngine(QString path)
        : m_path(std::move(path)) {}

    QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        QSize actual = renderer().defaultSize();
        if (!actual.isNull()) {
            actual.scale(size, Qt::KeepAspectRatio);
        }
        return actual.isEmpty() ? QSize() : actual;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // The size last asked for, in each mode and state: the toolbar draws one size.
        QPixmap& drawn = m_drawn[{mode, state}];
        const QSize actual = actualSize(size, mode, state);
        if (drawn.isNull() || drawn.size() != actual) {
            drawn = draw(actual, mode);
        }
        return drawn;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        QSize size = rect.size();
        if (painter->device() != nullptr) {
            size *= painter->device()->devicePixelRatio();
        }
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }

    QIconEngine* clone() const override { return new SvgIconEngine(*this); }

private:
    QSvgRenderer& renderer() {
        if (!m_renderer) {
            m_renderer = std::make_shared<QSvgRenderer>(m_path);
        }
        return *m_renderer;
    }

    QPixmap draw(const QSize& size, QIcon::Mode mode) {
        if (size.isEmpty()) {
            return {};
        }
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        renderer().render(&painter);
        painter.end();
        QStyleOption option(0);
        option.palette = QGuiApplication::palette();
        const QPixmap styled = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        return styled.isNull() ? picture : styled;
    }

    QString m_path;
    std::shared_ptr<QSvgRenderer> m_renderer; // shared by the clones
    QHash<std::pair<QIcon::Mode, QIcon::State>, QPixmap> m_drawn;
};

} // namespace

QIcon svgIcon(const QString& path) {
    return QIcon(new SvgIconEngine(path));
}

} // namespace vesk
