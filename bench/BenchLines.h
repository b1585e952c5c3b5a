#pragma once
// Deterministic CP932 lines for the benchmarks, about 30 bytes each: kanji,
// half-width kana, ASCII words and numbers, and now and then a line without a digit.
#include <cstdint>
#include <string>

namespace tavrin::bench {

class LineMaker {
public:
    std::string Next() {
        static const char* const kKanji[] = {"\x8D\x73", "\x94\xD4", "\x8D\x86", "\x91\xE6", "\x8F\xCD",
                                             "\x95\x5C", "\x83\x5C", "\x93\xFA", "\x96\x7B", "\x8C\xEA"};
        static const char* const kKana[] = {"\xB1", "\xB2", "\xB3", "\xB6", "\xBC", "\xC0", "\xC5", "\xDD", "\xDE"};
        static const char* const kWords[] = {"item", "note", "total", "page", "x-", "No."};
        std::string line;
        const unsigned kanji = 2 + Below(5);
        for (unsigned k = 0; k < kanji; ++k) line += kKanji[Below(10)];
        line += ' ';
        for (unsigned k = 0, n = Below(5); k < n; ++k) line += kKana[Below(9)];
        line += kWords[Below(6)];
        if (Below(20) != 0) {
            line += std::to_string(Below(100000));
            line += ' ';
            line += kWords[Below(6)];
            line += std::to_string(Below(1000));
        } else {
            line += " no number";
        }
        if (Below(4) == 0) line += kKanji[Below(10)];
        return line;
    }

private:
    unsigned Below(unsigned n) {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<unsigned>((state_ >> 33) % n);
    }
    std::uint64_t state_ = 20261220;
};

}  // namespace tavrin::bench
