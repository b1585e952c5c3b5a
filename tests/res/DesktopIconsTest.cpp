// The icons installed for the desktop: the icon's own two images, and the larger sizes
// launchers draw, each pixel of the same art a whole block.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>

namespace tavrin {
namespace {

QImage Installed(int size) {
    return QImage(QStringLiteral(TAVRIN_ICON_DIR "/%1x%1/apps/tavrin.png").arg(size)).convertToFormat(QImage::Format_ARGB32);
}

TEST(DesktopIcons, EverySizeIsTheSamePixelArtScaledByAWholeFactor) {
    QImage art[2];  // 16 and 32 pixels, as the icon file holds them
    QImageReader reader(QStringLiteral(":/res/tavrin.ico"));
    do {
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        if (image.width() == 16) art[0] = image;
        if (image.width() == 32) art[1] = image;
    } while (reader.jumpToNextImage());
    ASSERT_FALSE(art[0].isNull());
    ASSERT_FALSE(art[1].isNull());
    const struct {
        int size;
        int from;  // index into art
    } cases[] = {{16, 0}, {32, 1}, {48, 0}, {64, 1}, {128, 1}, {256, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const QImage icon = Installed(c.size);
        ASSERT_EQ(icon.size(), QSize(c.size, c.size));
        const QImage& from = art[c.from];
        const int factor = c.size / from.width();
        int differing = 0;
        for (int y = 0; y < c.size; ++y)
            for (int x = 0; x < c.size; ++x) differing += icon.pixel(x, y) != from.pixel(x / factor, y / factor);
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
}  // namespace tavrin
