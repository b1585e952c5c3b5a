#pragma once
// The images the resources name, read from the embedded files (":/res/..."), and the
// keys of accelerator entries for Qt.
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QList>

#include "qt/resources/ResourceScript.h"

namespace tavrin {

// The light grey that the toolbar images use as their button face.
constexpr QRgb kButtonFace = 0xFFC0C0C0;

// The bitmap with this id, as stored.
QImage LoadBitmap(int id, const ResourceScript& script = AppResources());

// The button images of toolbar id, cut from the bitmap of the same id, one per button
// in order, each buttonWidth x buttonHeight. The light-grey face is made transparent,
// so that the toolbar's own button colour shows through.
QList<QImage> LoadToolbarImages(int id, const ResourceScript& script = AppResources());

// The icon with this id, with every image its file holds. Needs a QGuiApplication.
QIcon LoadIcon(int id, const ResourceScript& script = AppResources());

// The key of a virtual-key accelerator entry with its modifiers, e.g. Ctrl+U.
// Throws ResourceError for a key this program has no Qt name for.
QKeySequence ToKeySequence(const Accelerator& entry);

}  // namespace tavrin
