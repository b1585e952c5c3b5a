#pragma once
// What a resource script holds, as its parser fills it in: the language, the symbols,
// and each kind of resource by id.
#include <QMap>
#include <QString>

#include "qt/resources/ResourceTypes.h"

namespace tavrin {

struct ScriptContents {
    int language = 0;
    QMap<QString, qint64> symbols;
    QMap<int, QString> strings;
    QMap<int, MenuResource> menus;
    QMap<int, AcceleratorTable> accelerators;
    QMap<int, ToolbarResource> toolbars;
    QMap<int, DialogTemplate> dialogs;
    QMap<int, VersionInfo> versions;
    QMap<int, QString> bitmaps;
    QMap<int, QString> icons;
};

}  // namespace tavrin
