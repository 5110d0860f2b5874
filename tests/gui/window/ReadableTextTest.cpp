// Every text of the window reads on what lies behind it, under a light and a dark palette:
// the contrast of the pixels of each shown text, its most distinct pixel against its
// background, the most frequent one.
#include "WindowFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace vesk::window_testing {
namespace {

using namespace Qt::Literals::StringLiterals;

// Below this a text is hard to read (white on light grey is about 1.3); the design's own
// pairs, such as green on light yellow, stay above it.
constexpr double kLeastContrast = 2.0;

QPalette darkPalette() {
    QPalette dark;
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, base);
    dark.setColor(QPalette::ToolTipText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    return dark;
}

double luminance(QRgb pixel) {
    auto channel = [](int value) {
        const double v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) +
           0.0722 * channel(qBlue(pixel));
}

double contrast(QRgb one, QRgb other) {
    const double a = luminance(one);
    const double b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The contrast of the pixel most distinct from the background (the most frequent pixel).
double textContrast(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y) | 0xff000000U];
        }
    }
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        best = std::max(best, contrast(it.key(), background));
    }
    return best;
}

// Where the design fixes both colours, the pair is the design's in every palette: the
// logo's cyan on beige and the price strip's light yellow heading on light blue.
const QStringList kDesignedFaintPairs{u"lblLogo"_s, u"lblOdabirNaslov"_s};

using Contrasts = QMap<QString, double>; // "scene/element" -> contrast

class ReadableTextTest : public WindowTest {
protected:
    void TearDown() override {
        WindowTest::TearDown();
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    // Every shown, enabled label and button with a text, drawn as the window draws it.
    void measure(const QString& scene, Contrasts& contrasts) {
        const QImage whole = window().grab().toImage();
        // To look at them: VESK_READABLE_PICTURES=folder.
        if (const QString folder = qEnvironmentVariable("VESK_READABLE_PICTURES");
            !folder.isEmpty()) {
            const bool dark = QApplication::palette().color(QPalette::Window).lightness() < 128;
            whole.save(folder + u'/' + scene + (dark ? u"-dark.png"_s : u"-light.png"_s));
        }
        for (QWidget* widget : window().findChildren<QWidget*>()) {
            QString text;
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                text = label->text();
            } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                text = button->text();
            }
            if (text.trimmed().isEmpty() || !widget->isVisible() || !widget->isEnabled() ||
                widget->width() < 4 || widget->height() < 4) {
                continue;
            }
            const QRect place(widget->mapTo(&window(), QPoint(0, 0)), widget->size());
            contrasts[scene + u'/' + widget->objectName()] = textContrast(whole.copy(place));
        }
    }
    Contrasts measureScenes() {
        Contrasts contrasts;
        measure(u"start"_s, contrasts);
        priceABuildingDesign();
        measure(u"priced"_s, contrasts);
        choose(u"mnuNNadzor"_s);
        measure(u"supervision"_s, contrasts);
        return contrasts;
    }
};

TEST_F(ReadableTextTest, EveryTextReadsInALightAndADarkPalette) {
    const Contrasts light = measureScenes();
    restart();
    m_program.reset();
    QApplication::setPalette(darkPalette());
    start();
    const Contrasts dark = measureScenes();
    ASSERT_GT(light.size(), 40);
    EXPECT_EQ(dark.keys(), light.keys());
    for (auto it = light.cbegin(); it != light.cend(); ++it) {
        const QString element = it.key().section(u'/', 1);
        const double least =
            kDesignedFaintPairs.contains(element) ? it.value() * 0.95 : kLeastContrast;
        EXPECT_GE(it.value(), least) << "light: " << it.key().toStdString();
        EXPECT_GE(dark.value(it.key()), least) << "dark: " << it.key().toStdString();
    }
}

// Tabbing through the whole window: every element that takes the focus is shown, and the
// ring around it is drawn over it wherever it is.
TEST_F(ReadableTextTest, TheFocusedElementIsAlwaysMarked) {
    priceABuildingDesign();
    auto* marker = window().findChild<QWidget*>(u"focusMarker"_s);
    ASSERT_NE(marker, nullptr);
    QList<QWidget*> visited;
    for (int step = 0; step < 80; ++step) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window(),
                        Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << "step " << step;
        if (visited.contains(focused)) {
            break;
        }
        visited.append(focused);
        const QRect element(focused->mapTo(&window(), QPoint(0, 0)), focused->size());
        EXPECT_TRUE(focused->isVisible()) << focused->objectName().toStdString();
        EXPECT_TRUE(marker->isVisible()) << focused->objectName().toStdString();
        EXPECT_TRUE(marker->geometry().contains(element)) << focused->objectName().toStdString();
        EXPECT_TRUE(window().rect().intersects(element)) << focused->objectName().toStdString();
    }
    EXPECT_GT(visited.size(), 10);
}

} // namespace
} // namespace vesk::window_testing
