#pragma once
// The statements of a resource script, after the preprocessor: LANGUAGE, STRINGTABLE,
// and the resources MENU, ACCELERATORS, TOOLBAR, BITMAP, ICON, DIALOG, DIALOGEX and
// VERSIONINFO, each under its id.
#include <QList>

#include <initializer_list>

#include "qt/resources/ScriptContents.h"
#include "qt/resources/TokenCursor.h"

namespace tavrin {

class ScriptParser {
public:
    // Fills in contents, whose symbols the tokens' values may name.
    ScriptParser(const QList<Token>& tokens, ScriptContents& contents)
        : cursor_(tokens, contents.symbols), contents_(contents) {}

    void Run();

private:
    void Language();
    void StringTable();
    void Resource(int id);
    void Menu(int id);
    void PopupItems(MenuPopup& popup);
    void Accelerators(int id);
    Accelerator AcceleratorEntry();
    void Toolbar(int id);
    void Dialog(int id);
    void DialogOptions(DialogTemplate& dialog);
    DialogControl Control();
    void Version(int id);
    void VersionFixedPart(VersionInfo& version);
    void VersionBlocks(VersionInfo& version);
    std::array<quint16, 4> VersionNumber();

    // Stores value under id in map, refusing an id the map holds already.
    template <typename T>
    void Add(QMap<int, T>& map, int id, T value, const Token& at, const QString& kind);

    int Int();
    // Values separated by commas, into the fields in order.
    void Ints(std::initializer_list<int*> fields);

    TokenCursor cursor_;
    ScriptContents& contents_;
};

}  // namespace tavrin
