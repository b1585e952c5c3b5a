#include "cli/PosixRegex.h"

#include <algorithm>
#include <cstring>

#include "cli/UsageError.h"
#include "core/ListConstants.h"

namespace tavrin::cli {

PosixRegex::PosixRegex(const std::string& pattern) {
    // The tool never sets a locale, so the C locale's byte-for-byte rules apply.
    const int error = regcomp(&regex_, pattern.c_str(), REG_EXTENDED | REG_NOSUB);
    if (error != 0) {
        char reason[256];
        regerror(error, &regex_, reason, sizeof reason);
        throw UsageError("bad regular expression '" + pattern + "' in --match: " + reason);
    }
}

PosixRegex::~PosixRegex() { regfree(&regex_); }

bool PosixRegex::Matches(std::string_view line) const {
    char text[kLineBufferSize];
    const std::size_t length = std::min(line.size(), kMaxLineBytes);
    std::memcpy(text, line.data(), length);
    text[length] = '\0';
    return regexec(&regex_, text, 0, nullptr, 0) == 0;
}

}  // namespace tavrin::cli
