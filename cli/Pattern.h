#pragma once
// A --match pattern: a POSIX extended regular expression on a line's bytes, in the C
// locale (every byte is one character), as glibc's regcomp defines it; on Windows, which
// has neither glibc's regcomp nor RE2, as the standard library's POSIX grammar does.
#ifdef _WIN32
#include <regex>
#else
#include <regex.h>
#endif

#include <memory>
#include <string>
#include <string_view>

namespace re2 {
class RE2;
}

namespace tavrin::cli {

class Pattern {
public:
    // What answers: RE2 (linear in the line, and quicker than glibc's regexec, which
    // takes a lock per call); else glibc.
    enum class Engine {
        Re2,
        Glibc,
#ifdef _WIN32
        Standard,  // std::regex, the one engine there
#endif
    };

    // Throws UsageError with glibc's reason where glibc refuses the pattern. The first
    // engine from preferred on that reads the pattern as glibc does answers (RE2 takes no
    // back reference, no \< or other escape of glibc's own, ...). Glibc preferred is
    // glibc's regexec on every line, with no search before it: what the others must equal.
    explicit Pattern(const std::string& pattern, Engine preferred = Engine::Re2);
    ~Pattern();
    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;

#ifdef _WIN32
    Engine MatchedBy() const { return Engine::Standard; }
#else
    Engine MatchedBy() const { return engine_; }
#endif

    // line holds no NUL and at most kMaxLineBytes bytes; it needs no NUL after it.
    bool Matches(std::string_view line) const;

private:
#ifdef _WIN32
    std::regex standard_;
#else
    regex_t glibc_;                  // always compiled: glibc says which patterns are valid
    std::unique_ptr<re2::RE2> re2_;  // for Engine::Re2
    Engine engine_ = Engine::Glibc;
#endif
};

}  // namespace tavrin::cli
