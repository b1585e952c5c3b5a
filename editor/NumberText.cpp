#include "editor/NumberText.h"

#include <algorithm>

#include "editor/FillIn.h"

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

std::optional<std::uint32_t> ParseNumberField(std::u16string_view text, const NumberField& field) {
    const std::optional<std::uint32_t> value = ParseUnsigned32(text);
    if (!value || *value < field.least) return std::nullopt;
    return value;
}

std::string NumberRefusal(std::string_view text, std::uint32_t kept, const NumberField& field,
                          const StringTable& strings) {
    const std::string number = std::to_string(kept);
    if (text.find_first_not_of(" \t") == std::string_view::npos) return FillIn(strings.String(field.emptyId), {number});
    return FillIn(strings.String(field.invalidId), {text, number});
}

std::optional<int> ParseLineNumber(std::u16string_view text, int lines) {
    const std::optional<std::uint32_t> value = ParseUnsigned32(text);
    if (!value || *value < 1 || *value > static_cast<std::uint32_t>(std::max(lines, 0))) return std::nullopt;
    return static_cast<int>(*value);
}

std::string LineNumberRefusal(std::string_view text, int lines, const StringTable& strings) {
    if (lines <= 0) return strings.String(IDS_NO_LINES);
    return FillIn(strings.String(IDS_LINE_NUMBER_INVALID), {text, std::to_string(lines)});
}

}  // namespace tavrin
