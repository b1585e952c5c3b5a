#pragma once
// A string table of a few recognisable texts, in place of the program's resources.
#include <map>
#include <string>

#include "editor/StringTable.h"
#include "res/resource.h"

namespace tavrin::test {

class TestStrings : public StringTable {
public:
    std::string String(unsigned id) const override {
        const auto it = strings_.find(id);
        return it != strings_.end() ? it->second : "?";
    }

private:
    const std::map<unsigned, std::string> strings_ = {
        {IDS_USAGE, "usage: tavrin [FILE]\n"},
        {IDS_UNKNOWN_OPTION, "no option \"%1\"\n"},
        {IDS_UNDO_DROPPED, "old steps are gone"},
    };
};

}  // namespace tavrin::test
