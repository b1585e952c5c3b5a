#include "document/Pattern.h"

#include <re2/re2.h>

#include <algorithm>

#include "core/CodePage.h"
#include "document/FileError.h"

namespace tavrin {

namespace {

re2::RE2::Options Options() {
    re2::RE2::Options options;
    // POSIX ERE: no Perl classes (\d, \w), no \b, no (?flags); case counts.
    options.set_posix_syntax(true);
    options.set_longest_match(true);
    options.set_encoding(re2::RE2::Options::EncodingLatin1);  // a byte is a character
    options.set_one_line(true);  // ^ and $ at the ends of the line only
    options.set_dot_nl(true);    // '.' is any byte
    options.set_never_capture(true);
    options.set_max_mem(Pattern::kMemoryBudget);
    options.set_log_errors(false);
    return options;
}

// RE2's reason, with the piece of the pattern it names quoted as the pattern is: the
// piece may hold a line end or an escape sequence.
std::string ReasonOf(const re2::RE2& refused) {
    std::string reason = refused.error();
    const std::string& piece = refused.error_arg();
    if (!piece.empty() && reason.ends_with(piece))
        reason.replace(reason.size() - piece.size(), piece.size(), QuoteName(piece));
    return reason;
}

// What RE2's reason leaves unsaid for the patterns it refuses that other tools take.
std::string NoteOn(const re2::RE2& refused) {
    const std::string& arg = refused.error_arg();
    switch (refused.error_code()) {
    case re2::RE2::ErrorBadEscape:
        return arg.size() == 2 && IsDigit(arg[1]) ? " (back-references are not supported)" : "";
    case re2::RE2::ErrorRepeatSize: return " (counts run from low to high, up to 1000, and nested counts multiply)";
    case re2::RE2::ErrorPatternTooLarge:
        return " (it needs more than the " + std::to_string(Pattern::kMemoryBudget >> 20) + " MB a pattern may take)";
    default: return "";
    }
}

std::unique_ptr<re2::RE2> Compiled(const std::string& text) {
    auto re2 = std::make_unique<re2::RE2>(text, Options());
    if (!re2->ok()) throw Pattern::Refused(ReasonOf(*re2) + NoteOn(*re2));
    return re2;
}

}  // namespace

Pattern::Pattern(const std::string& pattern) {
    // Plain text, the most common pattern, is looked for as such: a call of RE2 costs
    // four times the search of a short line.
    if (pattern.find_first_of("\\.[]()*+?{}|^$") == std::string::npos) {
        text_ = pattern;
        return;
    }
    re2_ = Compiled(pattern);
    // RE2 20220601 loses the Latin-1 reading of the text it factors out in front of
    // alternatives ("\xb1" in "\xb1x|\xb1y"), makes UTF-8 of it for the prefix it
    // searches for first, and so never finds a byte from 0x80 up there. An empty group
    // in front leaves it no prefix; a pattern that is valid alone reads the same in a group.
    if (std::any_of(pattern.begin(), pattern.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        re2_ = Compiled("()(" + pattern + ")");
}

Pattern::~Pattern() = default;

bool Pattern::Matches(std::string_view line) const {
    if (!re2_) return line.find(text_) != std::string_view::npos;
    return re2::RE2::PartialMatch(re2::StringPiece(line.data(), line.size()), *re2_);
}

}  // namespace tavrin
