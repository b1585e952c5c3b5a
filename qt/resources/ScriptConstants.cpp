#include "qt/resources/ScriptConstants.h"

namespace tavrin {

const SymbolTable& BuiltInSymbols() {
    static const SymbolTable symbols = {
        // Window styles.
        {QStringLiteral("WS_POPUP"), 0x80000000},
        {QStringLiteral("WS_CHILD"), style::WS_CHILD},
        {QStringLiteral("WS_VISIBLE"), style::WS_VISIBLE},
        {QStringLiteral("WS_DISABLED"), style::WS_DISABLED},
        {QStringLiteral("WS_CAPTION"), 0x00C00000},
        {QStringLiteral("WS_BORDER"), style::WS_BORDER},
        {QStringLiteral("WS_DLGFRAME"), 0x00400000},
        {QStringLiteral("WS_VSCROLL"), 0x00200000},
        {QStringLiteral("WS_HSCROLL"), 0x00100000},
        {QStringLiteral("WS_SYSMENU"), 0x00080000},
        {QStringLiteral("WS_GROUP"), style::WS_GROUP},
        {QStringLiteral("WS_TABSTOP"), style::WS_TABSTOP},
        // Dialog styles.
        {QStringLiteral("DS_SETFONT"), style::DS_SETFONT},
        {QStringLiteral("DS_MODALFRAME"), 0x80},
        {QStringLiteral("DS_CENTER"), 0x800},
        // Static, edit and button styles.
        {QStringLiteral("SS_LEFT"), style::SS_LEFT},
        {QStringLiteral("SS_CENTER"), style::SS_CENTER},
        {QStringLiteral("SS_RIGHT"), style::SS_RIGHT},
        {QStringLiteral("SS_NOPREFIX"), style::SS_NOPREFIX},
        {QStringLiteral("ES_LEFT"), style::ES_LEFT},
        {QStringLiteral("ES_CENTER"), 0x1},
        {QStringLiteral("ES_RIGHT"), 0x2},
        {QStringLiteral("ES_AUTOHSCROLL"), 0x80},
        {QStringLiteral("ES_READONLY"), 0x800},
        {QStringLiteral("ES_NUMBER"), 0x2000},
        {QStringLiteral("BS_PUSHBUTTON"), style::BS_PUSHBUTTON},
        {QStringLiteral("BS_DEFPUSHBUTTON"), style::BS_DEFPUSHBUTTON},
        {QStringLiteral("BS_AUTOCHECKBOX"), style::BS_AUTOCHECKBOX},
        {QStringLiteral("BS_AUTORADIOBUTTON"), style::BS_AUTORADIOBUTTON},
        // Virtual keys that are not a letter or a digit.
        {QStringLiteral("VK_BACK"), 0x08},
        {QStringLiteral("VK_TAB"), 0x09},
        {QStringLiteral("VK_RETURN"), 0x0D},
        {QStringLiteral("VK_ESCAPE"), 0x1B},
        {QStringLiteral("VK_SPACE"), 0x20},
        {QStringLiteral("VK_INSERT"), 0x2D},
        {QStringLiteral("VK_DELETE"), 0x2E},
        {QStringLiteral("VK_F1"), 0x70},
        {QStringLiteral("VK_F2"), 0x71},
        {QStringLiteral("VK_F3"), 0x72},
        {QStringLiteral("VK_F4"), 0x73},
        {QStringLiteral("VK_F5"), 0x74},
        {QStringLiteral("VK_F6"), 0x75},
        {QStringLiteral("VK_F7"), 0x76},
        {QStringLiteral("VK_F8"), 0x77},
        {QStringLiteral("VK_F9"), 0x78},
        {QStringLiteral("VK_F10"), 0x79},
        {QStringLiteral("VK_F11"), 0x7A},
        {QStringLiteral("VK_F12"), 0x7B},
        // Version block.
        {QStringLiteral("VS_FF_DEBUG"), 0x01},
        {QStringLiteral("VS_FF_PRERELEASE"), 0x02},
        {QStringLiteral("VS_FF_PATCHED"), 0x04},
        {QStringLiteral("VS_FF_PRIVATEBUILD"), 0x08},
        {QStringLiteral("VS_FF_INFOINFERRED"), 0x10},
        {QStringLiteral("VS_FF_SPECIALBUILD"), 0x20},
        {QStringLiteral("VS_FFI_FILEFLAGSMASK"), 0x3F},
        {QStringLiteral("VOS__WINDOWS32"), 0x4},
        {QStringLiteral("VFT_APP"), 0x1},
        {QStringLiteral("VFT2_UNKNOWN"), 0x0},
    };
    return symbols;
}

}  // namespace tavrin
