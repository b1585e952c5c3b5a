#include "qt/resources/ResourceImages.h"

#include <QFile>

namespace tavrin {

namespace {

QString EmbeddedPath(const QString& file) { return QStringLiteral(":/res/") + file; }

}  // namespace

QImage LoadBitmap(int id, const ResourceScript& script) {
    const QString file = script.BitmapFile(id);
    QImage image(EmbeddedPath(file), "BMP");
    if (image.isNull()) {
        throw ResourceError(QStringLiteral("ビットマップ %1 (%2) が読めません。").arg(id).arg(file));
    }
    return image;
}

QList<QImage> LoadToolbarImages(int id, const ResourceScript& script) {
    const ToolbarResource& toolbar = script.Toolbar(id);
    const QImage bitmap = LoadBitmap(id, script).convertToFormat(QImage::Format_ARGB32);
    const int count = toolbar.ButtonCount();
    if (bitmap.width() < count * toolbar.buttonWidth || bitmap.height() != toolbar.buttonHeight) {
        throw ResourceError(QStringLiteral("ビットマップ %1 の大きさ %2 x %3 が、ツールバーの %4 個の %5 x %6 のボタンに合いません。")
                                .arg(id).arg(bitmap.width()).arg(bitmap.height())
                                .arg(count).arg(toolbar.buttonWidth).arg(toolbar.buttonHeight));
    }
    QList<QImage> images;
    for (int i = 0; i < count; ++i) {
        QImage button = bitmap.copy(i * toolbar.buttonWidth, 0, toolbar.buttonWidth, toolbar.buttonHeight);
        for (int y = 0; y < button.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(button.scanLine(y));
            for (int x = 0; x < button.width(); ++x) {
                if (row[x] == kButtonFace) row[x] = qRgba(0, 0, 0, 0);
            }
        }
        images.append(button);
    }
    return images;
}

QIcon LoadIcon(int id, const ResourceScript& script) {
    const QString file = script.IconFile(id);
    const QString path = EmbeddedPath(file);
    QIcon icon(path);
    if (!QFile::exists(path) || icon.availableSizes().isEmpty()) {
        throw ResourceError(QStringLiteral("アイコン %1 (%2) が読めません。").arg(id).arg(file));
    }
    return icon;
}

}  // namespace tavrin
