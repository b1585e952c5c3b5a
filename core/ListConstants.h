#pragma once
// Values of the list-view constants that the line list and its callers use.
#include <cstdint>

namespace tavrin {

// State word bits.
inline constexpr std::uint32_t LVIS_FOCUSED = 0x0001;
inline constexpr std::uint32_t LVIS_SELECTED = 0x0002;
inline constexpr std::uint32_t LVIS_ALL = 0xFFFFFFFFu;

// Flags of GetNextItem.
inline constexpr unsigned LVNI_ALL = 0x0000;
inline constexpr unsigned LVNI_FOCUSED = 0x0001;
inline constexpr unsigned LVNI_SELECTED = 0x0002;
inline constexpr unsigned LVNI_ABOVE = 0x0100;
inline constexpr unsigned LVNI_BELOW = 0x0200;

// A line holds at most this many bytes; a line buffer has room for one more (the NUL).
inline constexpr std::size_t kMaxLineBytes = 1023;
inline constexpr std::size_t kLineBufferSize = kMaxLineBytes + 1;

}  // namespace tavrin
