#pragma once
// A pattern that chooses lines, as the batch tool's --match and the editor's Select
// matching lines take it: a POSIX extended regular expression as RE2 reads it, matched
// on a line's bytes (every byte is one character) in time linear in the line and within
// a fixed memory budget, on every system alike.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace re2 {
class RE2;
}

namespace tavrin {

class Pattern {
public:
    // What RE2 may take for one pattern: its compiled form and the states it caches
    // while matching.
    static constexpr long long kMemoryBudget = 64LL << 20;

    // What RE2 cannot take: what() is its reason, with a note where other tools take it.
    class Refused : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Throws Refused where RE2 cannot take pattern.
    explicit Pattern(const std::string& pattern);
    ~Pattern();
    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;

    // Whether the pattern matches anywhere in line.
    bool Matches(std::string_view line) const;

private:
    std::string text_;               // the pattern, where it is plain text: looked for as text
    std::unique_ptr<re2::RE2> re2_;  // else RE2 matches
};

}  // namespace tavrin
