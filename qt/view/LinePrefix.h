#pragma once
// Text typed to find a line: compared as bytes where it can be (core/TypedPrefix.h),
// else with each line decoded, as a search of the shown text would.
#include <QString>

#include <optional>
#include <string>

#include "core/CodePage.h"
#include "core/ListInput.h"
#include "core/TypedPrefix.h"

namespace tavrin {

// The text's bytes in code page cp; nothing where a character has none there.
std::optional<std::string> EncodeText(const QString& text, CodePage cp);

// The typed text's bytes in code page cp; nothing when they cannot stand for the text's
// match: a character the code page lacks, or a letter other than ASCII that has cases.
std::optional<TypedPrefix> EncodePrefix(const QString& text, CodePage cp);

// Whether a line, in code page cp, shows a text that starts with typed, in either case:
// a comparison of bytes where the prefix has them, else of the decoded line.
ListInput::LineTest LineTestFor(const QString& typed, CodePage cp);

}  // namespace tavrin
