#pragma once
// A POSIX extended regular expression matched on a line's bytes: the C library's where
// it has one, the standard library's on Windows.
#ifdef _WIN32
#include <regex>
#else
#include <regex.h>
#endif

#include <string>
#include <string_view>

namespace tavrin::cli {

class PosixRegex {
public:
    // Throws UsageError with the library's reason.
    explicit PosixRegex(const std::string& pattern);
    ~PosixRegex();
    PosixRegex(const PosixRegex&) = delete;
    PosixRegex& operator=(const PosixRegex&) = delete;

    // line holds no NUL.
    bool Matches(std::string_view line) const;

private:
#ifdef _WIN32
    std::regex regex_;
#else
    regex_t regex_;
#endif
};

}  // namespace tavrin::cli
