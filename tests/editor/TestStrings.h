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
        {IDS_NUMBER_EMPTY, "a start, kept %1"},
        {IDS_NUMBER_INVALID, "no start \"%1\", kept %2"},
        {IDS_STEP_EMPTY, "a step, kept %1"},
        {IDS_STEP_INVALID, "no step \"%1\", kept %2"},
        {IDS_LINE_NUMBER_INVALID, "no line \"%1\" of 1 to %2"},
        {IDS_NO_LINES, "no lines"},
    };
};

}  // namespace tavrin::test
