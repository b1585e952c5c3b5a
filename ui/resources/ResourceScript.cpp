#include "ui/resources/ResourceScript.h"

namespace tavrin {

ResourceScript ResourceScript::Parse(const QByteArray&, const QString& name) {
    throw ResourceError(name + QStringLiteral(": not read yet"));
}

int ResourceScript::Symbol(const QString& name) const { throw ResourceError(name); }
QString ResourceScript::String(int) const { throw ResourceError(name_); }
const MenuResource& ResourceScript::Menu(int) const { throw ResourceError(name_); }
const AcceleratorTable& ResourceScript::Accelerators(int) const { throw ResourceError(name_); }
const ToolbarResource& ResourceScript::Toolbar(int) const { throw ResourceError(name_); }
const DialogTemplate& ResourceScript::Dialog(int) const { throw ResourceError(name_); }
const VersionInfo& ResourceScript::Version(int) const { throw ResourceError(name_); }
const QString& ResourceScript::BitmapFile(int) const { throw ResourceError(name_); }
const QString& ResourceScript::IconFile(int) const { throw ResourceError(name_); }

const ResourceScript& AppResources() {
    static const ResourceScript script = ResourceScript::Parse(QByteArray(), QStringLiteral("tavrin.rc"));
    return script;
}

}  // namespace tavrin
