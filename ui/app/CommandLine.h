#pragma once
// The editor's command line: [--help | --version] [--] [FILE]. "--" ends the options,
// so that a file whose name begins with "-" can be named after it.
#include <QString>
#include <QStringList>

namespace tavrin {

struct CommandLine {
    enum class Action { Edit, Help, Version, Wrong };
    Action action = Action::Edit;
    QString file;   // Edit: the file to open, empty for none
    QString wrong;  // Wrong: the option not known, or empty for a second file
};

// arguments: the command line after the program's name. --help and --version win
// wherever they stand before "--".
CommandLine ParseCommandLine(const QStringList& arguments);

// The texts the program prints for them, from the resources.
QString UsageText();
QString VersionText();

}  // namespace tavrin
