#include "ui/app/CommandLine.h"

#include "res/resource.h"
#include "ui/app/ArgumentBytes.h"
#include "ui/resources/ResourceScript.h"

namespace tavrin {

CommandLine ParseCommandLine(const QStringList& arguments) {
    std::vector<std::string> native;
    for (const QString& argument : arguments) native.push_back(ArgumentBytes(argument));
    return ParseEditorCommandLine(native);
}

QString ProductName() { return AppResources().Version(VS_VERSION_INFO).Value(QStringLiteral("ProductName")); }

}  // namespace tavrin
