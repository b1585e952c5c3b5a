#pragma once
// A --match pattern: a POSIX extended regular expression on a line's bytes, in the C
// locale (every byte is one character), as glibc's regcomp defines it.
#include <regex.h>

#include <memory>
#include <string>
#include <string_view>

namespace re2 {
class RE2;
}

namespace tavrin::cli {

class Pattern {
public:
    // Which matcher answers: RE2 (linear in the line, and several times faster on short
    // lines than glibc's regexec, which also takes a lock per call), or glibc's.
    enum class Engine { Re2, Glibc };

    // Throws UsageError with glibc's reason where glibc refuses the pattern. Matches with
    // RE2 where RE2 reads the pattern as glibc does, with glibc otherwise (a back
    // reference, \< and other escapes of glibc's own, ...), or with glibc alone where
    // preferred says so.
    explicit Pattern(const std::string& pattern, Engine preferred = Engine::Re2);
    ~Pattern();
    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;

    Engine MatchedBy() const { return re2_ ? Engine::Re2 : Engine::Glibc; }

    // line holds no NUL and at most kMaxLineBytes bytes; it needs no NUL after it.
    bool Matches(std::string_view line) const;

private:
    regex_t glibc_;                  // always compiled: glibc says which patterns are valid
    std::unique_ptr<re2::RE2> re2_;  // none: glibc matches
};

}  // namespace tavrin::cli
