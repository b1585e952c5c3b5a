#pragma once
// The editor's command line as the Qt shell takes it (see app/EditorCommandLine.h),
// and the product's name that --version prints (app/CommandLineAnswer.h).
#include <QString>
#include <QStringList>

#include "app/EditorCommandLine.h"

namespace tavrin {

using CommandLine = EditorCommandLine;

// arguments: the command line after the program's name; the file is in the bytes the
// system gave (ArgumentBytes), as doc/ opens it.
CommandLine ParseCommandLine(const QStringList& arguments);

// The version block's ProductName.
QString ProductName();

}  // namespace tavrin
