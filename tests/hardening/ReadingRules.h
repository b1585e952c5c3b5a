#pragma once
// The reading rules of a text file, written plainly, to check a reader against:
//   - CR LF or LF ends a line and is not part of it; a last line without one is a line;
//   - a NUL ends the line's text: the bytes after it up to the line end are dropped;
//   - any other byte, a CR not followed by LF included, stays in the line;
//   - a line longer than the limit continues as further lines, each cut as late as the
//     characters allow, so that none is longer than the limit and nothing is dropped.
#include <string>
#include <string_view>
#include <vector>

#include "core/ListConstants.h"

namespace tavrin::hardening {

// The lines of the file before any long line is cut into pieces.
inline std::vector<std::string> FileLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t lf = bytes.find('\n', start);
        const std::size_t end = lf == std::string_view::npos ? bytes.size() : lf;
        std::string_view line = bytes.substr(start, end - start);
        if (lf != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line.substr(0, line.find('\0')));
        start = end + 1;
    }
    return lines;
}

// Whether listLines is fileLines with each long line cut into pieces as the rules say:
// every piece at most the limit, none empty unless its file line is, and every piece
// but a line's last one longer than limit - 4 (a cut moves back by less than one
// character, and no character is longer than 4 bytes). Empty when so; else what is wrong.
inline std::string CheckPieces(const std::vector<std::string>& fileLines,
                               const std::vector<std::string>& listLines) {
    std::size_t next = 0;
    for (std::size_t k = 0; k < fileLines.size(); ++k) {
        const std::string& whole = fileLines[k];
        std::size_t taken = 0;
        do {
            if (next == listLines.size()) return "file line " + std::to_string(k) + " is missing";
            const std::string& piece = listLines[next++];
            if (piece.size() > kMaxLineBytes) return "a line is longer than the limit";
            if (whole.compare(taken, piece.size(), piece) != 0 || taken + piece.size() > whole.size())
                return "line " + std::to_string(next - 1) + " is not the next piece of file line " + std::to_string(k);
            if (piece.empty() && !whole.empty()) return "an empty piece of a long line";
            taken += piece.size();
            if (taken < whole.size() && piece.size() + 4 <= kMaxLineBytes)
                return "a long line was cut earlier than it needed to be";
        } while (taken < whole.size());
    }
    if (next != listLines.size()) return "more lines than the file holds";
    return {};
}

}  // namespace tavrin::hardening
