#include "core/EditCommands.h"

#include <cstdio>
#include <algorithm>
#include <cstring>

namespace tavrin {

namespace {

// Exchanges line i with its neighbour j and scrolls j into view.
void Exchange(CListCtrl& list, int i, int j) {
    list.SwapItems(i, j);
    list.EnsureVisible(j, true);
}

}  // namespace

bool MoveUp(CListCtrl& list) {
    CListCtrl::UpdateBatch batch(list);
    bool changed = false;
    for (int i = list.GetNextItem(0, LVNI_SELECTED | LVNI_BELOW); i > 0;
         i = list.GetNextItem(i, LVNI_SELECTED | LVNI_BELOW)) {
        Exchange(list, i, i - 1);
        changed = true;
    }
    return changed;
}

bool MoveDown(CListCtrl& list) {
    CListCtrl::UpdateBatch batch(list);
    bool changed = false;
    const int count = list.GetItemCount();
    for (int i = list.GetNextItem(count - 1, LVNI_SELECTED | LVNI_ABOVE); i >= 0;
         i = list.GetNextItem(i, LVNI_SELECTED | LVNI_ABOVE)) {
        Exchange(list, i, i + 1);
        changed = true;
    }
    return changed;
}

void DeleteLines(CListCtrl& list) { list.DeleteItemsWithState(LVIS_SELECTED); }

bool RenumberLine(std::string_view line, CodePage cp, std::uint32_t number, bool keepWidth,
                  char* out, std::size_t& outLength) {
    // Find the last digit run, looking only at the first byte of each character.
    std::size_t runStart = std::string_view::npos;
    std::size_t restStart = 0;
    bool inRun = false;
    for (std::size_t pos = 0; pos < line.size(); pos = CharNext(cp, line, pos)) {
        const bool digit = IsDigit(line[pos]);
        if (digit && !inRun) {
            runStart = pos;
            inRun = true;
        } else if (!digit && inRun) {
            restStart = pos;
            inRun = false;
        }
    }
    if (runStart == std::string_view::npos) return false;
    if (inRun) restStart = line.size();

    // The counter as %d; with keepWidth zero-padded after the sign to the run's width,
    // as %0*d pads.
    char digits[kLineBufferSize + 16];
    const int value = static_cast<int>(number);  // two's complement, as %d shows it
    std::size_t digitCount = static_cast<std::size_t>(std::snprintf(digits, 16, "%d", value));
    const std::size_t width = restStart - runStart;
    if (keepWidth && width > digitCount) {
        const std::size_t sign = value < 0 ? 1 : 0;
        const std::size_t pad = width - digitCount;
        std::memmove(digits + sign + pad, digits + sign, digitCount - sign);
        std::memset(digits + sign, '0', pad);
        digitCount = width;
    }
    const std::string_view numberText(digits, digitCount);

    char whole[kMaxLineBytes * 2 + sizeof digits];
    std::size_t n = 0;
    const auto append = [&](std::string_view part) {
        std::memcpy(whole + n, part.data(), part.size());
        n += part.size();
    };
    const std::string_view prefix = line.substr(0, runStart);
    const std::string_view rest = line.substr(restStart);
    append(prefix.substr(0, std::min(prefix.size(), kMaxLineBytes)));
    append(numberText);
    append(rest.substr(0, std::min(rest.size(), kMaxLineBytes)));
    outLength = CutAtCharBoundary(cp, std::string_view(whole, n), kMaxLineBytes);
    std::memcpy(out, whole, outLength);
    return true;
}

bool Renumber(CListCtrl& list, CodePage cp, const RenumberOptions& options) {
    CListCtrl::UpdateBatch batch(list);
    bool changed = false;
    std::uint32_t counter = options.start;
    char rebuilt[kLineBufferSize];
    for (int i = list.GetNextItem(-1, LVNI_SELECTED); i >= 0; i = list.GetNextItem(i, LVNI_SELECTED)) {
        std::size_t length = 0;
        if (RenumberLine(list.GetItemText(i), cp, counter, options.keepWidth, rebuilt, length)) {
            list.SetItemText(i, std::string_view(rebuilt, length));
            counter += options.step;
            changed = true;
        }
        list.EnsureVisible(i, true);
    }
    return changed;
}

}  // namespace tavrin
