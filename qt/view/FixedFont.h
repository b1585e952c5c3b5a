#pragma once
// The font the line view draws in: a Japanese monospaced font, so that ASCII and
// half-width katakana take one cell and kanji two, and columns line up.
#include <QFont>

namespace tavrin {

QFont LineViewFont();

}  // namespace tavrin
