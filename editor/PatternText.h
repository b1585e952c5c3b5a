#pragma once
// The text of Select matching lines' pattern field as a pattern of the engine, and what
// the dialog says when it cannot take it: the rule both shells' dialogs apply on OK.
#include <memory>
#include <optional>
#include <string>

#include "document/Pattern.h"
#include "editor/StringTable.h"

namespace tavrin {

// bytes: the field's text in the document's code page, nothing where a character of it
// has no bytes there; shown: the text in UTF-8, for the message. The pattern the engine
// made of bytes; nothing, with the message the dialog shows in refusal, where there
// are no bytes or the engine refuses them.
std::shared_ptr<const Pattern> TakePattern(const std::optional<std::string>& bytes, const std::string& shown,
                                           const StringTable& strings, std::string& refusal);

}  // namespace tavrin
