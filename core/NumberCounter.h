#pragma once
// The renumbering counter and its text as %d writes it (a 32-bit unsigned counter shown
// signed). Counting by one mostly changes the last digit, so the text then follows the
// counter digit by digit instead of being written anew for every line.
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
        const std::uint32_t next = value_ + step;
        if (step != 1 || value_ >= kLargestInt) return Write(next);  // a sign may come or go
        value_ = next;
        if (text_[sizeof text_ - 1] != '9') {  // nine times in ten
            ++text_[sizeof text_ - 1];
            return;
        }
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
        const auto length = static_cast<std::size_t>(
            std::to_chars(digits, digits + sizeof digits, static_cast<int>(value)).ptr - digits);
        begin_ = sizeof text_ - length;
        std::memcpy(text_ + begin_, digits, length);
    }

    std::uint32_t value_ = 0;
    char text_[11];  // right-aligned: "-2147483648" fills it
    std::size_t begin_ = sizeof text_;
};

}  // namespace tavrin
