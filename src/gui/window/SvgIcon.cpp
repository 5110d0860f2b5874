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

// The sizes an X11 window draws of an icon that offers none, for the window manager.
const QList<QSize> kWindowIconSizes{{16, 16}, {32, 32}, {64, 64}, {128, 128}};

class SvgIconEngine final : public QIconEngine {
public:
    SvgIconEngine(QString path, QList<QSize> kept)
        : m_path(std::move(path))
        , m_kept(std::move(kept)) {}

    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        return m_kept;
    }

    QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        QSize actual = renderer().defaultSize();
        if (!actual.isNull()) {
            actual.scale(size, Qt::KeepAspectRatio);
        }
        return actual.isEmpty() ? QSize() : actual;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // The size last asked for, in each mode and state (the toolbar draws one size), and
        // each of the kept sizes.
        const QSize actual = actualSize(size, mode, state);
        QPixmap& drawn = m_drawn[{mode, state, m_kept.contains(actual) ? actual : QSize()}];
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

    struct DrawnKey {
        QIcon::Mode mode;
        QIcon::State state;
        QSize kept; // empty: the size last asked for

        bool operator==(const DrawnKey& other) const = default;
        friend size_t qHash(const DrawnKey& key, size_t seed) {
            return qHashMulti(seed, key.mode, key.state, key.kept.width(), key.kept.height());
        }
    };

    QString m_path;
    QList<QSize> m_kept;
    std::shared_ptr<QSvgRenderer> m_renderer; // shared by the clones
    QHash<DrawnKey, QPixmap> m_drawn;
};

} // namespace

QIcon svgIcon(const QString& path) {
    return QIcon(new SvgIconEngine(path, {}));
}

QIcon svgWindowIcon(const QString& path) {
    return QIcon(new SvgIconEngine(path, kWindowIconSizes));
}

} // namespace vesk
