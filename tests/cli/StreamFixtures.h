#pragma once
// Lines for the streaming tests that reading and numbering each treat in a way of
// their own.
#include <string>

namespace tavrin::test {

// CP932: CR LF, 81 31 (one character, so only the 2 is a digit), no digit, a lone CR,
// a NUL, a digit run longer than a line may be, half-width kana; no line end at the end.
inline std::string Cp932LinesOfEveryKind() {
    return std::string("a1\r\n\x81\x31" "2\nno digit\nlone\rCR 3\nNUL 4") + '\0' + "dropped 5\n" +
           std::string(1500, '8') + "\n\xB1\xDE 9";
}

// UTF-8 in which C3 81 31 numbers otherwise than in 932, where 81 31 is one character.
inline const std::string kUtf8Lines = "\xC3\x81" "1 x\n\xE6\x97\xA5 7\n";

}  // namespace tavrin::test
