#pragma once
// Text typed to find a line, as the bytes it has in the document's code page: whether
// a line starts with it is a comparison of bytes, without decoding the line. As in a
// search of the shown text, ASCII letters match either case.
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/CodePage.h"
#include "core/ListInput.h"

namespace tavrin {

class LinePrefix {
public:
    // Nothing when the bytes cannot stand for the text's match: a character the code
    // page lacks, or a letter other than ASCII that has cases.
    static std::optional<LinePrefix> Encode(const QString& text, CodePage cp);

    bool StartsLine(std::string_view line) const;

private:
    LinePrefix() = default;

    // Lower case where a byte is an ASCII letter of its own that may match either case.
    std::string bytes_;
    std::vector<bool> eitherCase_;
};

// Whether a line, in code page cp, shows a text that starts with typed, in either case:
// a comparison of bytes where the prefix has them, else of the decoded line.
ListInput::LineTest LineTestFor(const QString& typed, CodePage cp);

}  // namespace tavrin
