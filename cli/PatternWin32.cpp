#include "cli/Pattern.h"
#include "cli/UsageError.h"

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

Pattern::Pattern(const std::string& pattern, Engine /*preferred*/) {
    // The classic locale: bytes are matched as bytes, as in the C locale elsewhere.
    try {
        standard_.assign(pattern, std::regex::extended | std::regex::nosubs);
    } catch (const std::regex_error& e) {
        throw UsageError("bad regular expression '" + pattern + "' in --match: " + Reason(e.code()));
    }
}

Pattern::~Pattern() = default;

bool Pattern::Matches(std::string_view line) const {
    return std::regex_search(line.begin(), line.end(), standard_);
}

}  // namespace tavrin::cli
