#include "SvgIcon.h"

#include "SvgDrawing.h"
#include "SvgPicture.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <memory>
#include <optional>

namespace vesk {

namespace {

// The sizes an X11 window draws of an icon that offers none, for the window manager.
const QList<QSize> kWindowIconSizes{{16, 16}, {32, 32}, {64, 64}, {128, 128}};

// The file, read at the first drawing, and its picture drawn ahead at build time where there
// is one (beside it, named FILE.svg.drawn).
class SvgSource {
public:
    explicit SvgSource(QString path)
        : m_path(std::move(path))
        , m_drawing(m_path) {}

    QSize svgSize() {
        const DrawnAhead& ahead = drawnAhead();
        return ahead.svgSize.isEmpty() ? m_drawing.defaultSize() : ahead.svgSize;
    }

    QPixmap picture(const QSize& size) {
        for (const QPixmap& drawn : drawnAhead().pictures) {
            if (drawn.size() == size) {
                return drawn;
            }
        }
        const QPixmap drawn = m_drawing.draw(size);
        return drawn.isNull() ? scaledAhead(size) : drawn;
    }

private:
    // Where the SVG cannot be drawn here: the smallest picture drawn ahead that is at least
    // as large (else the largest), scaled.
    QPixmap scaledAhead(const QSize& size) {
        const QList<QPixmap>& pictures = drawnAhead().pictures;
        const QPixmap* best = nullptr;
        for (const QPixmap& drawn : pictures) {
            const bool covers = drawn.width() >= size.width() && drawn.height() >= size.height();
            const bool bestCovers =
                best != nullptr && best->width() >= size.width() && best->height() >= size.height();
            if (best == nullptr || (covers && (!bestCovers || drawn.width() < best->width())) ||
                (!covers && !bestCovers && drawn.width() > best->width())) {
                best = &drawn;
            }
        }
        return best == nullptr
                   ? QPixmap()
                   : best->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    const DrawnAhead& drawnAhead() {
        if (!m_ahead) {
            QFile drawn(m_path + QStringLiteral(".drawn"));
            m_ahead =
                drawn.open(QIODevice::ReadOnly) ? readDrawnAhead(drawn.readAll()) : DrawnAhead{};
        }
        return *m_ahead;
    }

    QString m_path;
    SvgDrawing m_drawing;
    std::optional<DrawnAhead> m_ahead;
};

class SvgIconEngine final : public QIconEngine {
public:
    SvgIconEngine(const QString& path, QList<QSize> kept)
        : m_source(std::make_shared<SvgSource>(path))
        , m_kept(std::move(kept)) {}

    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        return m_kept;
    }

    QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        return svgPictureSize(m_source->svgSize(), size);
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
    QPixmap draw(const QSize& size, QIcon::Mode mode) {
        if (size.isEmpty()) {
            return {};
        }
        const QPixmap picture = m_source->picture(size);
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

    std::shared_ptr<SvgSource> m_source; // shared by the clones
    QList<QSize> m_kept;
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
