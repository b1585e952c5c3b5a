#pragma once
// The string table of the program's resources as a shell reads it: each shell loads
// res/tavrin.rc its own way (Qt: the script's loader; Windows: the compiled resources).
#include <string>

namespace tavrin {

class StringTable {
public:
    virtual ~StringTable() = default;
    // The string with this id, in UTF-8.
    virtual std::string String(unsigned id) const = 0;
};

}  // namespace tavrin
