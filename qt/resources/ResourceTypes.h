#pragma once
// The resources of a resource script as plain data: what the script says, with its
// symbols resolved to numbers and its strings decoded (\t a tab, \n a line feed; the &
// of a mnemonic stays in the text).
#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

#include <array>

namespace tavrin {

// Menu: a bar of pop-ups, each a list of items.
struct MenuItem {
    bool separator = false;
    int command = 0;  // 0 for a separator
    QString text;     // with its & mnemonic and the \t before the key name
    bool grayed = false;
};

struct MenuPopup {
    QString title;
    QList<MenuItem> items;
};

struct MenuResource {
    QList<MenuPopup> popups;
};

// Accelerator flags, as stored in an accelerator table.
constexpr quint16 FVIRTKEY = 0x01;
constexpr quint16 FNOINVERT = 0x02;
constexpr quint16 FSHIFT = 0x04;
constexpr quint16 FCONTROL = 0x08;
constexpr quint16 FALT = 0x10;
// Marks the last entry of a stored table.
constexpr quint16 FENDOFTABLE = 0x80;

struct Accelerator {
    int key = 0;         // virtual-key code
    quint16 flags = 0;   // FVIRTKEY and the modifiers; never FENDOFTABLE
    int command = 0;
};

struct AcceleratorTable {
    QList<Accelerator> entries;  // in the script's order

    // The 16-bit flags value stored for entry i: its flags, with FENDOFTABLE on the last.
    quint16 StoredFlags(qsizetype i) const;
};

// Toolbar: button image size and the items, each a command id or 0 for a separator.
// The buttons take the images of the bitmap with the same id, one each, in order.
struct ToolbarResource {
    int buttonWidth = 0;
    int buttonHeight = 0;
    QList<int> items;

    int ButtonCount() const;
};

// The style bits the parser adds (the controls' default styles and the font flag) and
// the ones a dialog window reads from a control's style.
namespace style {
constexpr quint32 WS_CHILD = 0x40000000;
constexpr quint32 WS_VISIBLE = 0x10000000;
constexpr quint32 WS_DISABLED = 0x08000000;
constexpr quint32 WS_BORDER = 0x00800000;
constexpr quint32 WS_GROUP = 0x00020000;
constexpr quint32 WS_TABSTOP = 0x00010000;
constexpr quint32 DS_SETFONT = 0x40;
constexpr quint32 SS_LEFT = 0x0;
constexpr quint32 SS_CENTER = 0x1;
constexpr quint32 SS_RIGHT = 0x2;
constexpr quint32 SS_NOPREFIX = 0x80;
constexpr quint32 ES_LEFT = 0x0;
constexpr quint32 BS_PUSHBUTTON = 0x0;
constexpr quint32 BS_DEFPUSHBUTTON = 0x1;
constexpr quint32 BS_AUTOCHECKBOX = 0x3;
constexpr quint32 BS_AUTORADIOBUTTON = 0x9;
}  // namespace style

// Dialog template, positions and sizes in dialog units.
enum class ControlKind { LText, CText, RText, EditText, PushButton, DefPushButton, AutoCheckBox, AutoRadioButton };

struct DialogControl {
    ControlKind kind = ControlKind::LText;
    QString text;
    int id = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    quint32 style = 0;  // complete: the kind's default style with the script's bits added or taken away
};

struct DialogTemplate {
    int x = 0, y = 0, cx = 0, cy = 0;
    quint32 style = 0;  // DS_SETFONT included when the template names a font
    quint32 exStyle = 0;
    QString caption;
    QString fontName;
    int fontPointSize = 0;
    QList<DialogControl> controls;  // in tab order
};

// Version block: the fixed part and one string block.
struct VersionInfo {
    std::array<quint16, 4> fileVersion{};
    std::array<quint16, 4> productVersion{};
    quint32 fileFlagsMask = 0;
    quint32 fileFlags = 0;
    quint32 fileOS = 0;
    quint32 fileType = 0;
    quint32 fileSubtype = 0;
    QString stringBlockName;                   // e.g. "041104b0"
    QList<QPair<QString, QString>> strings;    // key and value, in order
    QList<QPair<int, int>> translations;       // language and code page

    // The value of a key of the string block; ResourceError when it has none.
    QString Value(const QString& key) const;
};

// A command's string: the status-bar prompt, then after \n the tooltip.
struct CommandText {
    QString prompt;
    QString tooltip;  // empty when the string has a prompt only
};
CommandText SplitCommandString(const QString& text);

}  // namespace tavrin
