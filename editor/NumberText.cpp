#include "editor/NumberText.h"

#include "editor/FillIn.h"
#include "res/resource.h"

namespace tavrin {

namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

}  // namespace

std::optional<std::uint32_t> ParseUnsigned32(std::u16string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    if (begin == end) return std::nullopt;

    std::uint64_t value = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const char16_t c = text[i];
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c - u'0');
        if (value > UINT32_MAX) return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

std::string NumberRefusal(std::string_view text, std::uint32_t kept, const StringTable& strings) {
    const std::string number = std::to_string(kept);
    if (text.find_first_not_of(" \t") == std::string_view::npos)
        return FillIn(strings.String(IDS_NUMBER_EMPTY), {number});
    return FillIn(strings.String(IDS_NUMBER_INVALID), {text, number});
}

}  // namespace tavrin
