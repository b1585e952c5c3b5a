#pragma once
// Takes typed values off the front of a fuzzer's input. When the input runs out every
// value is zero and every string empty, so any input, however short, is a valid run.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace tavrin::fuzz {

class ByteSource {
public:
    ByteSource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool Empty() const { return size_ == 0; }

    template <typename T>
    T Take() {
        T value{};
        const std::size_t n = sizeof(T) < size_ ? sizeof(T) : size_;
        if (n != 0) std::memcpy(&value, data_, n);
        data_ += n;
        size_ -= n;
        return value;
    }

    // A value in [0, count); count > 0.
    unsigned TakeBelow(unsigned count) { return Take<std::uint16_t>() % count; }

    // Up to maxLength bytes, as many as a length byte pair says.
    std::string TakeString(std::size_t maxLength) {
        std::size_t n = Take<std::uint16_t>() % (maxLength + 1);
        if (n > size_) n = size_;
        std::string text(reinterpret_cast<const char*>(data_), n);
        data_ += n;
        size_ -= n;
        return text;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

}  // namespace tavrin::fuzz
