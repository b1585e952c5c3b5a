#pragma once
// A resource script, read whole: its symbols, strings, menus, accelerator tables,
// toolbars, bitmap and icon file names, dialog templates and version block, by id.
// Every lookup of an id the script does not hold throws ResourceError.
#include <QByteArray>
#include <QMap>
#include <QString>

#include "qt/resources/ResourceError.h"
#include "qt/resources/ResourceTypes.h"
#include "qt/resources/ScriptContents.h"

#include "editor/StringTable.h"

namespace tavrin {

class ResourceScript {
public:
    // Reads a script (UTF-8). name is used in error messages; #include "file" is read
    // from the embedded resources (":/res/file"). Throws ResourceError naming the line
    // and what was expected there.
    static ResourceScript Parse(const QByteArray& text, const QString& name);

    // The language of the resources, as a language id (0x0411 for Japanese).
    int Language() const { return contents_.language; }

    // The value of a #define (or a built-in constant such as WS_CHILD).
    qint64 Symbol(const QString& name) const;

    QString String(int id) const;
    const QMap<int, QString>& Strings() const { return contents_.strings; }

    const MenuResource& Menu(int id) const;
    const AcceleratorTable& Accelerators(int id) const;
    const ToolbarResource& Toolbar(int id) const;
    const DialogTemplate& Dialog(int id) const;
    const VersionInfo& Version(int id) const;
    // File names as the script writes them, relative to the script's folder.
    const QString& BitmapFile(int id) const;
    const QString& IconFile(int id) const;

private:
    QString name_;
    ScriptContents contents_;
};

// The program's own resources: res/tavrin.rc as embedded, read once on first use.
const ResourceScript& AppResources();

// Their string table, as the layers below the shell read it (UTF-8).
const StringTable& ResourceStrings();

}  // namespace tavrin
