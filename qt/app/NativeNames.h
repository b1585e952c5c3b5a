#pragma once
// File names between the system's bytes and Qt's text. A name that is not valid in the
// locale's encoding shows with replacement characters, the same wherever it is shown
// (the caption, the recent-file menu, messages); the program itself keeps the bytes.
#include <QString>

#include <string>

namespace tavrin {

QString ShownName(const std::string& bytes);
std::string NameBytes(const QString& name);

}  // namespace tavrin
