#include "cli/LineRanges.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <string>

#include "cli/Decimal.h"
#include "cli/UsageError.h"
#include "document/FileError.h"

namespace tavrin::cli {

namespace {

constexpr std::uint64_t kToTheEnd = std::numeric_limits<std::uint64_t>::max();

std::uint64_t LineNumber(std::string_view digits, std::string_view whole) {
    const std::optional<std::uint64_t> number = ParseDecimal(digits, kToTheEnd - 1);
    if (!number && AllDigits(digits))
        throw UsageError("bad line range " + QuoteName(std::string(whole)) + " in --select (line number too large)");
    if (!number || *number == 0)
        throw UsageError("bad line range " + QuoteName(std::string(whole)) + " in --select (lines count from 1)");
    return *number;
}

LineRange ParseRange(std::string_view item, std::string_view whole) {
    const std::size_t dash = item.find('-');
    if (dash == std::string_view::npos) {
        const std::uint64_t line = LineNumber(item, whole);
        return {line, line};
    }
    const std::string_view from = item.substr(0, dash);
    const std::string_view to = item.substr(dash + 1);
    if (from.empty() && to.empty())
        throw UsageError("bad line range " + QuoteName(std::string(whole)) + " in --select");
    const LineRange range{from.empty() ? 1 : LineNumber(from, whole), to.empty() ? kToTheEnd : LineNumber(to, whole)};
    if (range.first > range.last)
        throw UsageError("bad line range " + QuoteName(std::string(item)) + " in --select: it ends before it begins");
    return range;
}

// Sorts the ranges and makes each run of overlapping or adjacent ones a single range.
void Merge(std::vector<LineRange>& ranges) {
    std::sort(ranges.begin(), ranges.end(), [](const LineRange& a, const LineRange& b) { return a.first < b.first; });
    std::size_t kept = 0;
    for (std::size_t i = 1; i < ranges.size(); ++i) {
        LineRange& last = ranges[kept];
        if (ranges[i].first - 1 <= last.last) {  // first >= 1, so first - 1 cannot wrap
            last.last = std::max(last.last, ranges[i].last);
        } else {
            ranges[++kept] = ranges[i];
        }
    }
    ranges.resize(kept + 1);
}

[[maybe_unused]] bool SortedAndApart(std::span<const LineRange> ranges) {
    for (std::size_t i = 1; i < ranges.size(); ++i)
        if (ranges[i].first - 1 <= ranges[i - 1].last) return false;
    return true;
}

}  // namespace

std::vector<LineRange> ParseLineRanges(std::string_view text) {
    if (text == "all") return {{1, kToTheEnd}};
    std::vector<LineRange> ranges;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t comma = text.find(',', pos);
        ranges.push_back(ParseRange(text.substr(pos, comma - pos), text));
        if (comma == std::string_view::npos) break;
        pos = comma + 1;
    }
    Merge(ranges);
    return ranges;
}

LineRangeCursor::LineRangeCursor(std::span<const LineRange> ranges) : ranges_(ranges) {
    assert(SortedAndApart(ranges));
}

bool LineRangeCursor::Contains(std::uint64_t line) {
    assert(line >= asked_);
    asked_ = line;
    while (next_ < ranges_.size() && ranges_[next_].last < line) ++next_;
    return next_ < ranges_.size() && ranges_[next_].first <= line;
}

}  // namespace tavrin::cli
