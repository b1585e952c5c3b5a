#include "ui/resources/ResourceImages.h"

namespace tavrin {

QImage LoadBitmap(int, const ResourceScript&) { return QImage(); }
QList<QImage> LoadToolbarImages(int, const ResourceScript&) { return {}; }
QIcon LoadIcon(int, const ResourceScript&) { return QIcon(); }
QKeySequence ToKeySequence(const Accelerator&) { return QKeySequence(); }

}  // namespace tavrin
