#pragma once
// The renumbering counter and its text as %d writes it (a 32-bit unsigned counter shown
// signed). Counting by one mostly changes the last digit only, so the text follows the
// counter digit by digit instead of being written anew for every line; docs/design.md
// says what that saves.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tavrin {

class NumberCounter {
public:
    explicit NumberCounter(std::uint32_t value) { Write(value); }
    std::string_view Text() const { return std::string_view(text_ + begin_, sizeof text_ - begin_); }
    void Advance(std::uint32_t step) {
        // Another step, or a sign that comes or goes, writes the text anew.
        if (step != 1 || value_ >= kLargestInt) return Write(value_ + step);
        ++value_;
        for (std::size_t i = sizeof text_; i-- > begin_;) {
            if (text_[i] != '9') {
                ++text_[i];
                return;
            }
            text_[i] = '0';
        }
        text_[--begin_] = '1';
    }

private:
    static constexpr std::uint32_t kLargestInt = 2147483647u;
    void Write(std::uint32_t value) {
        value_ = value;
        char digits[sizeof text_];
        const char* end = std::to_chars(digits, digits + sizeof digits, static_cast<std::int32_t>(value)).ptr;
        const auto length = static_cast<std::size_t>(end - digits);
        begin_ = sizeof text_ - length;
        std::memcpy(text_ + begin_, digits, length);
    }

    std::uint32_t value_ = 0;
    char text_[11];  // right-aligned: "-2147483648" fills it
    std::size_t begin_ = sizeof text_;
};

}  // namespace tavrin
