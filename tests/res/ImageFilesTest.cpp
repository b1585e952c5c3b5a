// The toolbar bitmap and the icon, checked as files (headers, palette, mask) and as
// the images the loader hands out.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QSet>
#include <QtEndian>

#include "res/resource.h"
#include "qt/resources/ResourceImages.h"
#include "qt/resources/ResourceScript.h"

namespace tavrin {
namespace {

// The standard 16 colours in their order, as stored: blue, green, red, 0.
const quint8 kPalette[16][4] = {
    {0, 0, 0, 0},     {0, 0, 128, 0},     {0, 128, 0, 0},   {0, 128, 128, 0},
    {128, 0, 0, 0},   {128, 0, 128, 0},   {128, 128, 0, 0}, {192, 192, 192, 0},
    {128, 128, 128, 0}, {0, 0, 255, 0},   {0, 255, 0, 0},   {0, 255, 255, 0},
    {255, 0, 0, 0},   {255, 0, 255, 0},   {255, 255, 0, 0}, {255, 255, 255, 0},
};
enum { kLightGrey = 7 };

// The toolbar bitmap's size: one image per button of the toolbar, side by side.
struct Strip {
    int buttons, width, height;
};
Strip ToolbarStrip() {
    const ToolbarResource& toolbar = AppResources().Toolbar(IDR_MAINFRAME);
    return {toolbar.ButtonCount(), toolbar.ButtonCount() * toolbar.buttonWidth, toolbar.buttonHeight};
}
// Bytes per row of a 4-bit image: whole 32-bit words.
int Stride4(int width) { return (width * 4 + 31) / 32 * 4; }

QByteArray Embedded(const char* name) {
    QFile file(QStringLiteral(":/res/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

quint16 U16(const QByteArray& d, int at) { return qFromLittleEndian<quint16>(d.constData() + at); }
quint32 U32(const QByteArray& d, int at) { return qFromLittleEndian<quint32>(d.constData() + at); }
qint32 S32(const QByteArray& d, int at) { return qFromLittleEndian<qint32>(d.constData() + at); }

// A BITMAPINFOHEADER at `at` for a 4-bit uncompressed image, then the palette.
void ExpectInfoHeader(const QByteArray& d, int at, int width, int height, quint32 imageSize) {
    EXPECT_EQ(U32(d, at), 40u);
    EXPECT_EQ(S32(d, at + 4), width);
    EXPECT_EQ(S32(d, at + 8), height);
    EXPECT_EQ(U16(d, at + 12), 1);   // planes
    EXPECT_EQ(U16(d, at + 14), 4);   // bits per pixel
    EXPECT_EQ(U32(d, at + 16), 0u);  // BI_RGB
    EXPECT_EQ(U32(d, at + 20), imageSize);
    const quint32 used = U32(d, at + 32);
    EXPECT_TRUE(used == 0 || used == 16) << used;
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(testing::Message() << "palette entry " << i);
        EXPECT_EQ(QByteArray(d.constData() + at + 40 + 4 * i, 4),
                  QByteArray(reinterpret_cast<const char*>(kPalette[i]), 4));
    }
}

// Palette index of pixel (x, y) of a bottom-up 4-bit image whose rows start at `bits`.
int Pixel4(const QByteArray& d, int bits, int width, int height, int x, int y) {
    const int stride = Stride4(width);
    const quint8 byte = quint8(d[bits + (height - 1 - y) * stride + x / 2]);
    return x % 2 ? byte & 0x0F : byte >> 4;
}

TEST(ToolbarBitmap, FileIsA4BitDeviceIndependentBitmapWithTheStandardPalette) {
    const QByteArray d = Embedded("toolbar.bmp");
    const Strip strip = ToolbarStrip();
    const int imageSize = Stride4(strip.width) * strip.height;
    ASSERT_GE(d.size(), 118);
    EXPECT_EQ(d.left(2), "BM");
    EXPECT_EQ(U32(d, 2), quint32(d.size()));
    EXPECT_EQ(U32(d, 10), 14u + 40u + 64u);
    ExpectInfoHeader(d, 14, strip.width, strip.height, quint32(imageSize));
    EXPECT_EQ(d.size(), 118 + imageSize);
}

// Light grey is the button face, which the toolbar shows through: each picture stands
// on it. (Which picture is which is checked against res/images/ by the pixel-art test.)
TEST(ToolbarBitmap, EachButtonHasALightGreyBackgroundAndAPicture) {
    const QByteArray d = Embedded("toolbar.bmp");
    const Strip strip = ToolbarStrip();
    const int button = strip.width / strip.buttons;
    ASSERT_EQ(d.size(), 118 + Stride4(strip.width) * strip.height);
    for (int b = 0; b < strip.buttons; ++b) {
        SCOPED_TRACE(testing::Message() << "button " << b + 1);
        QSet<int> colours;
        for (int y = 0; y < strip.height; ++y) {
            for (int x = 0; x < button; ++x) colours.insert(Pixel4(d, 118, strip.width, strip.height, b * button + x, y));
        }
        EXPECT_EQ(Pixel4(d, 118, strip.width, strip.height, b * button, 0), kLightGrey);
        EXPECT_EQ(Pixel4(d, 118, strip.width, strip.height, (b + 1) * button - 1, strip.height - 1), kLightGrey);
        EXPECT_GE(colours.size(), 2) << "blank";
    }
}

TEST(ToolbarBitmap, ButtonImagesAreCutWithTheFaceTransparent) {
    const QList<QImage> images = LoadToolbarImages(IDR_MAINFRAME);
    const Strip strip = ToolbarStrip();
    const int button = strip.width / strip.buttons;
    ASSERT_EQ(images.size(), strip.buttons);
    const QImage bitmap = LoadBitmap(IDR_MAINFRAME);
    ASSERT_EQ(bitmap.size(), QSize(strip.width, strip.height));
    for (int b = 0; b < images.size(); ++b) {
        SCOPED_TRACE(testing::Message() << "button " << b + 1);
        const QImage& image = images[b];
        ASSERT_EQ(image.size(), QSize(button, strip.height));
        int opaque = 0;
        for (int y = 0; y < strip.height; ++y) {
            for (int x = 0; x < button; ++x) {
                const QRgb source = bitmap.pixel(b * button + x, y);
                const QRgb cut = image.pixel(x, y);
                if (source == kButtonFace) {
                    EXPECT_EQ(qAlpha(cut), 0) << x << "," << y;
                } else {
                    EXPECT_EQ(cut, source) << x << "," << y;
                    ++opaque;
                }
            }
        }
        EXPECT_GT(opaque, 20) << "blank";
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    }
}

TEST(Icon, FileHoldsA32And16Image4BitWithMasks) {
    const QByteArray d = Embedded("tavrin.ico");
    ASSERT_GE(d.size(), 6 + 32);
    EXPECT_EQ(U16(d, 0), 0);  // reserved
    EXPECT_EQ(U16(d, 2), 1);  // icon
    ASSERT_EQ(U16(d, 4), 2);
    const int sizes[] = {32, 16};
    for (int i = 0; i < 2; ++i) {
        const int size = sizes[i];
        SCOPED_TRACE(testing::Message() << size << " x " << size);
        const int entry = 6 + 16 * i;
        EXPECT_EQ(quint8(d[entry]), size);
        EXPECT_EQ(quint8(d[entry + 1]), size);
        EXPECT_EQ(quint8(d[entry + 2]), 16);  // colours
        EXPECT_EQ(quint8(d[entry + 3]), 0);
        EXPECT_EQ(U16(d, entry + 4), 1);
        EXPECT_EQ(U16(d, entry + 6), 4);
        const quint32 bytes = U32(d, entry + 8);
        const int at = int(U32(d, entry + 12));
        const int xorStride = Stride4(size);
        const int andStride = (size + 31) / 32 * 4;
        const int xorBytes = xorStride * size, andBytes = andStride * size;
        ASSERT_EQ(bytes, quint32(40 + 64 + xorBytes + andBytes));
        ASSERT_LE(at + int(bytes), d.size());
        ExpectInfoHeader(d, at, size, 2 * size, quint32(xorBytes + andBytes));

        const int bits = at + 40 + 64, mask = bits + xorBytes;
        QSet<int> shown;  // the colours of the pixels the mask leaves
        int transparent = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const bool clear = quint8(d[mask + (size - 1 - y) * andStride + x / 8]) & (0x80 >> (x % 8));
                const int colour = Pixel4(d, bits, size, size, x, y);
                if (clear) {
                    ++transparent;
                    EXPECT_EQ(colour, 0) << x << "," << y;  // transparent pixels are black in the colour image
                } else {
                    shown.insert(colour);
                }
            }
        }
        EXPECT_TRUE(quint8(d[mask + (size - 1) * andStride]) & 0x80) << "top-left corner not transparent";
        EXPECT_GT(transparent, size * size / 3);
        EXPECT_GE(shown.size(), 2) << "blank";
    }
    EXPECT_EQ(d.size(), int(U32(d, 6 + 16 + 12) + U32(d, 6 + 16 + 8)));
}

TEST(Icon, LoadsWithBothSizes) {
    const QByteArray d = Embedded("tavrin.ico");
    QBuffer buffer;
    buffer.setData(d);
    QImageReader reader(&buffer, "ico");
    ASSERT_EQ(reader.imageCount(), 2);
    QImage first = reader.read();
    ASSERT_FALSE(first.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(first.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(first.pixel(0, 0)), 0);

    const QIcon icon = LoadIcon(IDR_MAINFRAME);
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
}

}  // namespace
}  // namespace tavrin
