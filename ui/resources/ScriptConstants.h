#pragma once
// The names a resource script may use without defining them: window, dialog and
// control styles, virtual keys and the version block's constants.
#include "ui/resources/TokenCursor.h"

namespace tavrin {

// The style bits the parser itself adds: the controls' default styles and the font flag.
namespace style {
constexpr quint32 WS_CHILD = 0x40000000;
constexpr quint32 WS_VISIBLE = 0x10000000;
constexpr quint32 WS_BORDER = 0x00800000;
constexpr quint32 WS_GROUP = 0x00020000;
constexpr quint32 WS_TABSTOP = 0x00010000;
constexpr quint32 DS_SETFONT = 0x40;
constexpr quint32 SS_LEFT = 0x0;
constexpr quint32 SS_CENTER = 0x1;
constexpr quint32 SS_RIGHT = 0x2;
constexpr quint32 ES_LEFT = 0x0;
constexpr quint32 BS_PUSHBUTTON = 0x0;
constexpr quint32 BS_DEFPUSHBUTTON = 0x1;
}  // namespace style

const SymbolTable& BuiltInSymbols();

}  // namespace tavrin
