#include "ui/app/CommandLine.h"

#include "res/resource.h"
#include "ui/resources/ResourceScript.h"

namespace tavrin {

CommandLine ParseCommandLine(const QStringList& arguments) {
    CommandLine line;
    bool optionsEnded = false, help = false, version = false, wrong = false;
    for (const QString& argument : arguments) {
        if (!optionsEnded && argument == u"--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument == u"--help") {
            help = true;
        } else if (!optionsEnded && argument == u"--version") {
            version = true;
        } else if (!optionsEnded && argument.size() > 1 && argument.startsWith(u'-')) {
            if (!wrong) line.wrong = argument;
            wrong = true;
        } else if (line.file.isEmpty() && !wrong) {
            line.file = argument;
        } else if (!wrong) {
            wrong = true;  // a second file
        }
    }
    line.action = help      ? CommandLine::Action::Help
                  : version ? CommandLine::Action::Version
                  : wrong   ? CommandLine::Action::Wrong
                            : CommandLine::Action::Edit;
    return line;
}

QString UsageText() { return AppResources().String(IDS_USAGE); }

QString VersionText() {
    return AppResources().Version(VS_VERSION_INFO).Value(QStringLiteral("ProductName")) + QLatin1Char('\n');
}

}  // namespace tavrin
