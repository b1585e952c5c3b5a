#include "qt/view/FixedFont.h"

#include <QFontDatabase>

namespace tavrin {

namespace {

constexpr const char* kFamily = "IPAGothic";
// A cell of 8 by 16 pixels, the size of the system fixed font the list once used.
constexpr int kPixelSize = 16;

}  // namespace

QFont LineViewFont() {
    QFont font = QFontDatabase::hasFamily(kFamily) ? QFont(kFamily)
                                                   : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(kPixelSize);
    return font;
}

}  // namespace tavrin
