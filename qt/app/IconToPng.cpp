// Build tool: writes each image of an icon file as OUTDIR/<w>x<h>/apps/NAME.png, the
// layout of the hicolor icon theme, which desktops read and .ico files have no place in;
// and the sizes launchers draw (48 to 256 pixels) from the same pixel art, each pixel
// a square block, from the largest image whose size divides them.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QList>

#include <cstdio>

namespace tavrin {
namespace {

bool Write(const QImage& image, const QDir& outDir, const QString& name, const char* program) {
    const QString folder = QStringLiteral("%1x%2/apps").arg(image.width()).arg(image.height());
    const QString path = outDir.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    if (outDir.mkpath(folder) && image.save(path, "PNG")) return true;
    std::fprintf(stderr, "%s: cannot write %s\n", program, qPrintable(path));
    return false;
}

}  // namespace
}  // namespace tavrin

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s ICON OUTDIR NAME\n", argv[0]);
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    const QDir outDir(QString::fromLocal8Bit(argv[2]));
    const QString name = QString::fromLocal8Bit(argv[3]);
    QList<QImage> images;
    do {
        const QImage image = reader.read();
        if (image.isNull()) break;
        if (!tavrin::Write(image, outDir, name, argv[0])) return 1;
        images.append(image);
    } while (reader.jumpToNextImage());
    for (const int size : {48, 64, 128, 256}) {
        const QImage* from = nullptr;
        for (const QImage& image : images)
            if (image.width() == image.height() && size % image.width() == 0 && (from == nullptr || image.width() > from->width()))
                from = &image;
        if (from == nullptr) continue;
        const QImage scaled = from->scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (!tavrin::Write(scaled, outDir, name, argv[0])) return 1;
    }
    if (images.isEmpty()) {
        std::fprintf(stderr, "%s: no image read from %s: %s\n", argv[0], argv[1],
                     qPrintable(reader.errorString()));
        return 1;
    }
    return 0;
}
