#include "qt/resources/ScriptParser.h"

#include "qt/resources/ScriptConstants.h"

namespace tavrin {

namespace {

using namespace style;

constexpr quint32 kChild = WS_CHILD | WS_VISIBLE;

struct ControlStatement {
    QStringView name;
    ControlKind kind;
    bool hasText;
    quint32 defaultStyle;
};

// Each kind's default style: what the control gets before the script's own bits.
constexpr ControlStatement kControlStatements[] = {
    {u"LTEXT", ControlKind::LText, true, kChild | WS_GROUP | SS_LEFT},
    {u"CTEXT", ControlKind::CText, true, kChild | WS_GROUP | SS_CENTER},
    {u"RTEXT", ControlKind::RText, true, kChild | WS_GROUP | SS_RIGHT},
    {u"EDITTEXT", ControlKind::EditText, false, kChild | WS_BORDER | WS_TABSTOP | ES_LEFT},
    {u"PUSHBUTTON", ControlKind::PushButton, true, kChild | WS_TABSTOP | BS_PUSHBUTTON},
    {u"DEFPUSHBUTTON", ControlKind::DefPushButton, true, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON},
    {u"AUTOCHECKBOX", ControlKind::AutoCheckBox, true, kChild | WS_TABSTOP | BS_AUTOCHECKBOX},
    // A group of radio buttons gives its first WS_GROUP | WS_TABSTOP in the script.
    {u"AUTORADIOBUTTON", ControlKind::AutoRadioButton, true, kChild | BS_AUTORADIOBUTTON},
};

const ControlStatement* FindControlStatement(const Token& t) {
    if (t.kind != Token::Kind::Name) return nullptr;
    for (const ControlStatement& s : kControlStatements) {
        if (t.text == s.name) return &s;
    }
    return nullptr;
}

}  // namespace

void ScriptParser::Run() {
    while (!cursor_.AtEnd()) {
        if (cursor_.TakeName(u"LANGUAGE")) Language();
        else if (cursor_.TakeName(u"STRINGTABLE")) StringTable();
        else Resource(Int());
    }
}

int ScriptParser::Int() { return int(cursor_.Value()); }

void ScriptParser::Ints(std::initializer_list<int*> fields) {
    bool first = true;
    for (int* field : fields) {
        if (!first) cursor_.ExpectPunct(u",");
        first = false;
        *field = Int();
    }
}

template <typename T>
void ScriptParser::Add(QMap<int, T>& map, int id, T value, const Token& at, const QString& kind) {
    if (map.contains(id)) TokenCursor::Fail(at, QStringLiteral("%1 %2 が二度定義されています。").arg(kind).arg(id));
    map.insert(id, std::move(value));
}

void ScriptParser::Language() {
    int primary = 0, sub = 0;
    Ints({&primary, &sub});
    contents_.language = (sub << 10) | primary;
}

void ScriptParser::StringTable() {
    cursor_.ExpectBegin();
    while (!cursor_.TakeEnd()) {
        const Token at = cursor_.Peek();
        const int id = Int();
        cursor_.TakePunct(u",");
        Add(contents_.strings, id, cursor_.ExpectString(), at, QStringLiteral("文字列"));
    }
}

void ScriptParser::Resource(int id) {
    const Token type = cursor_.Peek();
    if (cursor_.TakeName(u"MENU")) Menu(id);
    else if (cursor_.TakeName(u"ACCELERATORS")) Accelerators(id);
    else if (cursor_.TakeName(u"TOOLBAR")) Toolbar(id);
    else if (cursor_.TakeName(u"DIALOG") || cursor_.TakeName(u"DIALOGEX")) Dialog(id);
    else if (cursor_.TakeName(u"VERSIONINFO")) Version(id);
    else if (cursor_.TakeName(u"BITMAP")) Add(contents_.bitmaps, id, cursor_.ExpectString(), type, QStringLiteral("ビットマップ"));
    else if (cursor_.TakeName(u"ICON")) Add(contents_.icons, id, cursor_.ExpectString(), type, QStringLiteral("アイコン"));
    else cursor_.Expected(QStringLiteral("リソースの種類 (MENU, ACCELERATORS, TOOLBAR, BITMAP, ICON, DIALOG, VERSIONINFO)"));
}

void ScriptParser::Menu(int id) {
    const Token at = cursor_.Peek();
    MenuResource menu;
    cursor_.ExpectBegin();
    while (!cursor_.TakeEnd()) {
        cursor_.ExpectName(u"POPUP");
        MenuPopup popup;
        popup.title = cursor_.ExpectString();
        PopupItems(popup);
        menu.popups.append(popup);
    }
    Add(contents_.menus, id, menu, at, QStringLiteral("メニュー"));
}

void ScriptParser::PopupItems(MenuPopup& popup) {
    cursor_.ExpectBegin();
    while (!cursor_.TakeEnd()) {
        cursor_.ExpectName(u"MENUITEM");
        MenuItem item;
        if (cursor_.TakeName(u"SEPARATOR")) {
            item.separator = true;
        } else {
            item.text = cursor_.ExpectString();
            cursor_.ExpectPunct(u",");
            item.command = Int();
            while (cursor_.TakePunct(u",")) {
                cursor_.ExpectName(u"GRAYED");
                item.grayed = true;
            }
        }
        popup.items.append(item);
    }
}

void ScriptParser::Accelerators(int id) {
    const Token at = cursor_.Peek();
    AcceleratorTable table;
    cursor_.ExpectBegin();
    while (!cursor_.TakeEnd()) table.entries.append(AcceleratorEntry());
    Add(contents_.accelerators, id, table, at, QStringLiteral("アクセラレータ表"));
}

// "K" or a VK_ name, the command, then VIRTKEY and the modifiers in any order.
Accelerator ScriptParser::AcceleratorEntry() {
    Accelerator entry;
    const Token key = cursor_.Peek();
    if (key.kind == Token::Kind::String) {
        const QString& text = key.text;
        if (text.size() != 1 || !((text[0] >= u'A' && text[0] <= u'Z') || (text[0] >= u'0' && text[0] <= u'9'))) {
            TokenCursor::Fail(key, QStringLiteral("キーの文字列は大文字の英字か数字一文字です: %1").arg(key.Describe()));
        }
        entry.key = text[0].unicode();
        cursor_.Next();
    } else {
        entry.key = Int();
    }
    cursor_.ExpectPunct(u",");
    entry.command = Int();
    while (cursor_.TakePunct(u",")) {
        if (cursor_.TakeName(u"VIRTKEY")) entry.flags |= FVIRTKEY;
        else if (cursor_.TakeName(u"NOINVERT")) entry.flags |= FNOINVERT;
        else if (cursor_.TakeName(u"SHIFT")) entry.flags |= FSHIFT;
        else if (cursor_.TakeName(u"CONTROL")) entry.flags |= FCONTROL;
        else if (cursor_.TakeName(u"ALT")) entry.flags |= FALT;
        else cursor_.Expected(QStringLiteral("VIRTKEY, NOINVERT, SHIFT, CONTROL または ALT"));
    }
    if (!(entry.flags & FVIRTKEY)) {
        TokenCursor::Fail(key, QStringLiteral("アクセラレータは VIRTKEY のものだけが使えます。"));
    }
    return entry;
}

void ScriptParser::Toolbar(int id) {
    const Token at = cursor_.Peek();
    ToolbarResource toolbar;
    Ints({&toolbar.buttonWidth, &toolbar.buttonHeight});
    if (toolbar.buttonWidth <= 0 || toolbar.buttonHeight <= 0) {
        TokenCursor::Fail(at, QStringLiteral("ボタンの幅と高さは 1 以上です。"));
    }
    cursor_.ExpectBegin();
    while (!cursor_.TakeEnd()) {
        if (cursor_.TakeName(u"SEPARATOR")) {
            toolbar.items.append(0);
        } else {
            cursor_.ExpectName(u"BUTTON");
            toolbar.items.append(Int());
        }
    }
    Add(contents_.toolbars, id, toolbar, at, QStringLiteral("ツールバー"));
}

void ScriptParser::Dialog(int id) {
    const Token at = cursor_.Peek();
    DialogTemplate dialog;
    Ints({&dialog.x, &dialog.y, &dialog.cx, &dialog.cy});
    DialogOptions(dialog);
    while (!cursor_.TakeEnd()) dialog.controls.append(Control());
    Add(contents_.dialogs, id, dialog, at, QStringLiteral("ダイアログ"));
}

// STYLE, EXSTYLE, CAPTION and FONT up to BEGIN.
void ScriptParser::DialogOptions(DialogTemplate& dialog) {
    while (!cursor_.TakeBegin()) {
        if (cursor_.TakeName(u"STYLE")) {
            dialog.style = cursor_.Style().Over(dialog.style);
        } else if (cursor_.TakeName(u"EXSTYLE")) {
            dialog.exStyle = cursor_.Style().Over(dialog.exStyle);
        } else if (cursor_.TakeName(u"CAPTION")) {
            dialog.caption = cursor_.ExpectString();
        } else if (cursor_.TakeName(u"FONT")) {
            dialog.fontPointSize = Int();
            cursor_.ExpectPunct(u",");
            dialog.fontName = cursor_.ExpectString();
            dialog.style |= DS_SETFONT;
        } else {
            cursor_.Expected(QStringLiteral("STYLE, EXSTYLE, CAPTION, FONT または BEGIN"));
        }
    }
}

// KIND ["text",] id, x, y, cx, cy [, style]
DialogControl ScriptParser::Control() {
    const ControlStatement* statement = FindControlStatement(cursor_.Peek());
    if (statement == nullptr) {
        cursor_.Expected(QStringLiteral("コントロール (LTEXT, CTEXT, RTEXT, EDITTEXT, PUSHBUTTON, DEFPUSHBUTTON, AUTOCHECKBOX, AUTORADIOBUTTON) または END"));
    }
    cursor_.Next();
    DialogControl control;
    control.kind = statement->kind;
    if (statement->hasText) {
        control.text = cursor_.ExpectString();
        cursor_.ExpectPunct(u",");
    }
    Ints({&control.id, &control.x, &control.y, &control.cx, &control.cy});
    control.style = statement->defaultStyle;
    if (cursor_.TakePunct(u",")) control.style = cursor_.Style().Over(control.style);
    return control;
}

void ScriptParser::Version(int id) {
    const Token at = cursor_.Peek();
    VersionInfo version;
    VersionFixedPart(version);
    VersionBlocks(version);
    Add(contents_.versions, id, version, at, QStringLiteral("バージョン情報"));
}

void ScriptParser::VersionFixedPart(VersionInfo& version) {
    while (!cursor_.TakeBegin()) {
        if (cursor_.TakeName(u"FILEVERSION")) version.fileVersion = VersionNumber();
        else if (cursor_.TakeName(u"PRODUCTVERSION")) version.productVersion = VersionNumber();
        else if (cursor_.TakeName(u"FILEFLAGSMASK")) version.fileFlagsMask = quint32(cursor_.Value());
        else if (cursor_.TakeName(u"FILEFLAGS")) version.fileFlags = quint32(cursor_.Value());
        else if (cursor_.TakeName(u"FILEOS")) version.fileOS = quint32(cursor_.Value());
        else if (cursor_.TakeName(u"FILETYPE")) version.fileType = quint32(cursor_.Value());
        else if (cursor_.TakeName(u"FILESUBTYPE")) version.fileSubtype = quint32(cursor_.Value());
        else cursor_.Expected(QStringLiteral("FILEVERSION などの固定部分の項目または BEGIN"));
    }
}

// BLOCK "StringFileInfo" with one string block, and BLOCK "VarFileInfo" with the
// translation table, then the END of the version block.
void ScriptParser::VersionBlocks(VersionInfo& version) {
    while (!cursor_.TakeEnd()) {
        cursor_.ExpectName(u"BLOCK");
        const Token block = cursor_.Peek();
        const QString name = cursor_.ExpectString();
        cursor_.ExpectBegin();
        if (name == u"StringFileInfo") {
            cursor_.ExpectName(u"BLOCK");
            version.stringBlockName = cursor_.ExpectString();
            cursor_.ExpectBegin();
            while (!cursor_.TakeEnd()) {
                cursor_.ExpectName(u"VALUE");
                const QString key = cursor_.ExpectString();
                cursor_.ExpectPunct(u",");
                version.strings.append({key, cursor_.ExpectString()});
            }
        } else if (name == u"VarFileInfo") {
            cursor_.ExpectName(u"VALUE");
            const Token key = cursor_.Peek();
            if (cursor_.ExpectString() != u"Translation") {
                TokenCursor::Fail(key, QStringLiteral("VarFileInfo には \"Translation\" だけが書けます。"));
            }
            while (cursor_.TakePunct(u",")) {
                const int language = Int();
                cursor_.ExpectPunct(u",");
                version.translations.append({language, Int()});
            }
        } else {
            TokenCursor::Fail(block, QStringLiteral("BLOCK は \"StringFileInfo\" か \"VarFileInfo\" です: %1").arg(block.Describe()));
        }
        if (!cursor_.TakeEnd()) cursor_.Expected(QStringLiteral("「END」"));
    }
}

std::array<quint16, 4> ScriptParser::VersionNumber() {
    std::array<quint16, 4> parts{};
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) cursor_.ExpectPunct(u",");
        parts[i] = quint16(cursor_.Value());
    }
    return parts;
}

}  // namespace tavrin
