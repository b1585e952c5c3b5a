#pragma once
// The command line's arguments as the system gave them, in bytes. Qt hands them over as
// text, which cannot hold a name that is not valid in the locale's encoding: such a name
// would come back as another name, and another file would be opened and saved.
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace tavrin {

// Keeps argv as it stands after QApplication took its own options out of it.
void KeepArgumentBytes(int argc, char** argv);

// The bytes of argument, one of the arguments as Qt gives them: the last kept argument
// that reads as it, else its encoding in the locale (arguments given as text, not from
// a command line).
std::string ArgumentBytes(const QString& argument);

// The bytes of each of arguments, as above.
std::vector<std::string> ArgumentBytes(const QStringList& arguments);

}  // namespace tavrin
