#pragma once
// The columns of Qt's own file dialog in the program's language: sizes and dates as
// the default locale (Japanese) writes them, where the file system model would take
// the system's locale, and a folder's type from the resources; and columns as wide as
// what they show.
class QFileDialog;

namespace tavrin {

void ShowFileColumnsInFull(QFileDialog& dialog);

}  // namespace tavrin
