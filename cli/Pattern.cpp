#include "cli/Pattern.h"

#include <re2/re2.h>

#include <algorithm>
#include <cassert>
#include <cstring>

#include "cli/UsageError.h"
#include "doc/FileError.h"
#include "core/CodePage.h"
#include "core/ListConstants.h"

#if defined(__SANITIZE_ADDRESS__)
#define TAVRIN_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVRIN_ADDRESS_SANITIZER 1
#endif
#endif

namespace tavrin::cli {

namespace {

constexpr std::size_t kNone = std::string_view::npos;

// After a backslash outside brackets both read a punctuation byte as itself, except
// these four, which glibc reads as word and text boundaries. A letter or a digit
// differs: \n is a newline to RE2 and the letter n to glibc, \1 and \w are glibc's own.
bool SameEscape(char c) {
    return std::string_view("!\"#$%&()*+,-./:;=?@[\\]^_{|}~").find(c) != kNone;
}

// The character classes both know, with the same bytes in the C locale.
bool SameClass(std::string_view name) {
    static constexpr std::string_view kNames[] = {"alnum", "alpha", "blank", "cntrl", "digit",  "graph",
                                                  "lower", "print", "punct", "space", "upper", "xdigit"};
    return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
}

// The ']' that ends the bracket expression opened at p[open], where both read it alike;
// kNone where they would not: a backslash inside is a plain byte to glibc and an escape
// to RE2, and RE2 knows neither [= =] nor [. .].
std::size_t SameBracketEnd(std::string_view p, std::size_t open) {
    std::size_t i = open + 1;
    if (i < p.size() && p[i] == '^') ++i;
    if (i < p.size() && p[i] == ']') ++i;  // a ']' first is one of the set
    for (; i < p.size(); ++i) {
        if (p[i] == ']') return i;
        if (p[i] == '\\') return kNone;
        if (p[i] == '[' && i + 1 < p.size()) {
            if (p[i + 1] == '=' || p[i + 1] == '.') return kNone;
            if (p[i + 1] == ':') {
                const std::size_t close = p.find(":]", i + 2);
                if (close == kNone || !SameClass(p.substr(i + 2, close - i - 2))) return kNone;
                i = close + 1;
            }
        }
    }
    return kNone;
}

// Whether p[open], a '{', begins {N}, {N,} or {N,M}: glibc also takes {,M}, which RE2
// reads as text.
bool IsInterval(std::string_view p, std::size_t open) {
    std::size_t i = open + 1;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < p.size() && IsDigit(p[i])) ++i;
        return i > from;
    };
    if (!digits()) return false;
    if (i < p.size() && p[i] == ',') {
        ++i;
        digits();
    }
    return i < p.size() && p[i] == '}';
}

// Whether RE2 in its POSIX syntax reads a pattern that glibc accepts as glibc does. Its
// anchors, brackets, ranges, classes, intervals, alternatives (empty ones too), '.' on
// every byte and stacked repetitions (a**) agree; only what is checked here differs,
// and a pattern RE2 refuses (a ')' with no '(', which glibc takes as a byte, a count
// above 1000) is left to glibc as well. A byte from 0x80 up in the pattern is left to
// glibc too: RE2 20220601 (Debian 12's) loses the Latin-1 reading of such a byte where
// it merges literals, so that "\xb1|\xb1," or "\xb1>{00}" never match a line holding 0xB1.
bool Re2ReadsAlike(std::string_view p) {
    if (std::any_of(p.begin(), p.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) return false;
    for (std::size_t i = 0; i < p.size(); ++i) {
        switch (p[i]) {
        case '\\':
            if (++i == p.size() || !SameEscape(p[i])) return false;
            break;
        case '[':
            i = SameBracketEnd(p, i);
            if (i == kNone) return false;
            break;
        case '{':
            if (!IsInterval(p, i)) return false;
            break;
        default: break;
        }
    }
    return true;
}

std::unique_ptr<re2::RE2> Re2Of(const std::string& pattern) {
    re2::RE2::Options options;
    options.set_posix_syntax(true);
    options.set_longest_match(true);
    options.set_encoding(re2::RE2::Options::EncodingLatin1);  // a byte is a character
    options.set_one_line(true);  // ^ and $ only at the ends of the line, as glibc without REG_NEWLINE
    options.set_dot_nl(true);    // as glibc's '.'
    options.set_never_capture(true);
    options.set_log_errors(false);
    auto re2 = std::make_unique<re2::RE2>(pattern, options);
    if (!re2->ok()) return nullptr;
    return re2;
}

}  // namespace

Pattern::Pattern(const std::string& pattern, Engine preferred) {
    // The tool never sets a locale, so the C locale's byte-for-byte rules apply.
    const int error = regcomp(&glibc_, pattern.c_str(), REG_EXTENDED | REG_NOSUB);
    if (error != 0) {
        char reason[256];
        regerror(error, &glibc_, reason, sizeof reason);
        throw UsageError("bad regular expression " + QuoteName(pattern) + " in --match: " + reason);
    }
    if (preferred == Engine::Glibc) return;
    if (Re2ReadsAlike(pattern)) re2_ = Re2Of(pattern);
    if (re2_) engine_ = Engine::Re2;
}

Pattern::~Pattern() { regfree(&glibc_); }

bool Pattern::Matches(std::string_view line) const {
    assert(line.size() <= kMaxLineBytes);
    switch (engine_) {
    case Engine::Re2: return re2::RE2::PartialMatch(re2::StringPiece(line.data(), line.size()), *re2_);
    case Engine::Glibc: break;
    }
    regmatch_t bounds{0, static_cast<regoff_t>(line.size())};
#ifdef TAVRIN_ADDRESS_SANITIZER
    // The sanitizer's regexec interceptor measures the string with strlen even under
    // REG_STARTEND, and would report a read past a line that no NUL follows.
    char text[kLineBufferSize];
    std::memcpy(text, line.data(), line.size());
    text[line.size()] = '\0';
    return regexec(&glibc_, text, 1, &bounds, REG_STARTEND) == 0;
#else
    return regexec(&glibc_, line.data(), 1, &bounds, REG_STARTEND) == 0;
#endif
}

}  // namespace tavrin::cli
