#pragma once
// The lines an option --select names: comma-separated N, N-M, N- (to the end),
// -M (from the first), or "all"; 1-based.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>


namespace tavrin::cli {

struct LineRange {
    std::uint64_t first;  // 1-based, inclusive
    std::uint64_t last;   // inclusive; UINT64_MAX for "to the end"
    bool operator==(const LineRange&) const = default;
};

// In increasing order, with overlapping and adjacent ranges made one, so that a walk
// over the lines costs lines plus ranges. Throws UsageError naming the text.
std::vector<LineRange> ParseLineRanges(std::string_view text);

// Answers for lines asked in increasing order, stepping over each range once.
class LineRangeCursor {
public:
    // ranges as ParseLineRanges gives them; they must outlive the cursor.
    explicit LineRangeCursor(std::span<const LineRange> ranges);

    // line: 1-based, never below the line asked before.
    bool Contains(std::uint64_t line);

private:
    std::span<const LineRange> ranges_;
    std::size_t next_ = 0;  // the first range that does not end before the line asked last
    std::uint64_t asked_ = 0;
};

}  // namespace tavrin::cli
