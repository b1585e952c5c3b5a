#pragma once
// A POSIX extended regular expression matched on a line's bytes.
#include <regex.h>

#include <string>
#include <string_view>

namespace tavrin::cli {

class PosixRegex {
public:
    // Throws UsageError with the library's reason.
    explicit PosixRegex(const std::string& pattern);
    ~PosixRegex() { regfree(&regex_); }
    PosixRegex(const PosixRegex&) = delete;
    PosixRegex& operator=(const PosixRegex&) = delete;

    // line holds no NUL.
    bool Matches(std::string_view line) const;

private:
    regex_t regex_;
};

}  // namespace tavrin::cli
