#pragma once
// The editor's command line as the Qt shell takes it (see app/EditorCommandLine.h),
// and the texts it prints for --help and --version.
#include <QString>
#include <QStringList>

#include "app/EditorCommandLine.h"

namespace tavrin {

using CommandLine = EditorCommandLine;

// arguments: the command line after the program's name; the file is in the bytes the
// system gave (ArgumentBytes), as doc/ opens it.
CommandLine ParseCommandLine(const QStringList& arguments);

// The texts the program prints for them, from the resources.
QString UsageText();
QString VersionText();

}  // namespace tavrin
