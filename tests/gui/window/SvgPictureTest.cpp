/*
 * Checks that pictures drawn ahead survive the trip through drawnAheadBytes and readDrawnAhead,
 * that damaged bytes give an empty result as a whole, and that a picture is sized to its SVG. The
 * pictures are QPixmaps, which need a running QGuiApplication.
 */
#include "gui/window/SvgPicture.h"

#include <QImage>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace vesk {
namespace {

using namespace Qt::Literals::StringLiterals;

QPixmap filled(QSize size, QColor colour) {
    QImage pixels(size, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(colour);
    return QPixmap::fromImage(pixels);
}

TEST(SvgPictureTest, PicturesDrawnAheadReadBackPixelForPixel) {
    const DrawnAhead drawn{
        QSize(24, 12),
        {filled({16, 8}, QColor(10, 20, 30, 128)), filled({32, 16}, Qt::transparent)}};
    const DrawnAhead read = readDrawnAhead(drawnAheadBytes(drawn));
    EXPECT_EQ(read.svgSize, QSize(24, 12));
    ASSERT_EQ(read.pictures.size(), 2);
    for (qsizetype i = 0; i < 2; ++i) {
        EXPECT_EQ(read.pictures.at(i).toImage(), drawn.pictures.at(i).toImage()) << i;
    }
}

// A damaged or foreign file is no picture: the icon draws from its SVG instead.
TEST(SvgPictureTest, BytesThatAreNotWholePicturesReadAsNone) {
    const QByteArray whole =
        drawnAheadBytes(DrawnAhead{QSize(24, 24), {filled({18, 18}, Qt::red)}});
    // The edits below rely on the layout drawnAheadBytes writes: the picture count starts at byte
    // 8 and the first picture's width takes bytes 12 to 15. After a change of layout they would
    // damage some other field.
    QByteArray hugeCount = whole;
    hugeCount[8] = '\x7f';
    QByteArray zeroWidth = whole;
    zeroWidth.replace(12, 4, QByteArray(4, '\0'));
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"a short header", whole.left(6)},
        {"pixels cut short", whole.chopped(1)},
        {"bytes after the last picture", whole + "x"},
        {"more pictures than it holds", hugeCount},
        {"a picture of no width", zeroWidth},
        {"an SVG file", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\"/>"},
    };
    for (const auto& c : cases) {
        const DrawnAhead read = readDrawnAhead(c.bytes);
        EXPECT_TRUE(read.svgSize.isEmpty()) << c.what;
        EXPECT_TRUE(read.pictures.isEmpty()) << c.what;
    }
}

// The picture is the largest one of the SVG's proportions inside the box: 40 x 20 in 18 x 18
// scales by 18/40 to 18 x 9. An empty SVG size gives the invalid QSize(), not 0 x 0.
TEST(SvgPictureTest, APictureKeepsTheSvgsProportions) {
    EXPECT_EQ(svgPictureSize(QSize(24, 24), QSize(18, 18)), QSize(18, 18));
    EXPECT_EQ(svgPictureSize(QSize(40, 20), QSize(18, 18)), QSize(18, 9));
    EXPECT_EQ(svgPictureSize(QSize(0, 0), QSize(18, 18)), QSize());
}

} // namespace
} // namespace vesk
