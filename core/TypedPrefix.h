#pragma once
// Text typed to find a line, as the bytes it has in the document's code page: whether a
// line starts with it is a comparison of bytes, without decoding the line. An ASCII
// letter that is a character of its own matches either case; a byte of a double-byte
// character (in 932 the second byte may be an ASCII letter) matches only itself.
#include <string>
#include <string_view>
#include <vector>

#include "core/CodePage.h"

namespace tavrin {

class TypedPrefix {
public:
    TypedPrefix(std::string bytes, CodePage cp);

    bool StartsLine(std::string_view line) const;

private:
    // Lower case where a byte is an ASCII letter of its own that may match either case.
    std::string bytes_;
    std::vector<bool> eitherCase_;
};

}  // namespace tavrin
