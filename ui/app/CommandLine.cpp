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

QString UsageText() { return AppResources().String(IDS_USAGE); }

QString VersionText() {
    return AppResources().Version(VS_VERSION_INFO).Value(QStringLiteral("ProductName")) + QLatin1Char('\n');
}

}  // namespace tavrin
