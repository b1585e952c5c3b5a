#include <algorithm>

#include "cli/PosixRegex.h"
#include "cli/UsageError.h"
#include "core/ListConstants.h"

namespace tavrin::cli {

namespace {

// The reasons in the words the C library gives on POSIX, so that the tool says the same
// on both systems.
const char* Reason(std::regex_constants::error_type code) {
    using namespace std::regex_constants;
    switch (code) {
    case error_collate: return "Invalid collation character";
    case error_ctype: return "Invalid character class name";
    case error_escape: return "Trailing backslash";
    case error_backref: return "Invalid back reference";
    case error_brack: return "Unmatched [, [^, [:, [., or [=";
    case error_paren: return "Unmatched ( or \\(";
    case error_brace: return "Unmatched \\{";
    case error_badbrace: return "Invalid content of \\{\\}";
    case error_range: return "Invalid range end";
    case error_space: return "Memory exhausted";
    case error_badrepeat: return "Invalid preceding regular expression";
    case error_complexity: return "Memory exhausted";
    default: return "Invalid regular expression";
    }
}

}  // namespace

PosixRegex::PosixRegex(const std::string& pattern) {
    // The classic locale: bytes are matched as bytes, as in the C locale elsewhere.
    try {
        regex_.assign(pattern, std::regex::extended | std::regex::nosubs);
    } catch (const std::regex_error& e) {
        throw UsageError("bad regular expression '" + pattern + "' in --match: " + Reason(e.code()));
    }
}

PosixRegex::~PosixRegex() = default;

bool PosixRegex::Matches(std::string_view line) const {
    // As far as the other side's line buffer holds.
    const std::size_t length = std::min(line.size(), kMaxLineBytes);
    return std::regex_search(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(length), regex_);
}

}  // namespace tavrin::cli
