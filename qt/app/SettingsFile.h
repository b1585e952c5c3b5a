#pragma once
// The files QSettings reads the editor's settings from, checked before it opens them:
// QSettings blocks for ever on a named pipe without a writer, and reads a device such as
// /dev/zero without end.
#include <QString>

namespace tavrin {

// The first of the settings files for the application's organisation and name (the
// user's, then the system's) that exists but is not a regular file; empty where each is
// a regular file or absent.
QString UnreadableSettingsFile();

}  // namespace tavrin
