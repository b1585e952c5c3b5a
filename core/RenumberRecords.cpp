#include "core/RenumberRecords.h"

#include <cassert>
#include <new>

namespace tavrin {

static_assert(kMaxLineBytes <= UINT16_MAX);

void RenumberRecords::Reserve(std::size_t lines) {
    try {
        log_.reserve(lines * kLikelyBytes);
    } catch (const std::bad_alloc&) {
        complete_ = false;
    }
}

bool RenumberRecords::Note(const CListCtrl::TailEdit& edit, std::string_view text) {
    if (!complete_) return false;
    Entry entry;
    std::string_view old;
    if (edit.keep != std::string_view::npos) {
        // Without resume the tail is the line's new end: the old bytes are all that followed keep.
        const std::size_t end = edit.resume == std::string_view::npos ? text.size() : edit.resume;
        assert(edit.keep <= end && end <= text.size() && !edit.tail.empty() &&
               edit.keep + edit.tail.size() <= kMaxLineBytes);
        old = text.substr(edit.keep, end - edit.keep);
        entry = {text.size() - end, edit.tail.size(), old.size()};
    }
    unsigned char header[kLongestHeader];
    const std::size_t headerSize = WriteHeader(entry, header);
    try {
        log_.insert(log_.end(), header, header + headerSize);
        log_.insert(log_.end(), old.begin(), old.end());
    } catch (const std::bad_alloc&) {
        complete_ = false;
    }
    return complete_;
}

std::size_t RenumberRecords::WriteHeader(const Entry& entry, unsigned char* header) {
    const auto inShort = [](std::size_t count) { return count >= 1 && count <= kShortCount; };
    if (entry.newLength == 0) {
        header[0] = kNoNumber;
        return 1;
    }
    if (entry.following <= kShortFollowing && inShort(entry.newLength) && inShort(entry.oldLength)) {
        header[0] = static_cast<unsigned char>(entry.following << 6 | (entry.newLength - 1) << 3 | (entry.oldLength - 1));
        return 1;
    }
    std::size_t size = 0;
    header[size++] = kLongEntry;
    for (const std::size_t count : {entry.following, entry.newLength, entry.oldLength}) {
        header[size++] = static_cast<unsigned char>(count & 0xFF);
        header[size++] = static_cast<unsigned char>(count >> 8);
    }
    return size;
}

bool RenumberRecords::ReadHeader(const char*& at, Entry& entry) {
    const auto byte = [&at] { return static_cast<unsigned char>(*at++); };
    const unsigned char header = byte();
    if (header == kNoNumber) return false;
    if (header == kLongEntry) {
        for (std::size_t* count : {&entry.following, &entry.newLength, &entry.oldLength}) {
            *count = byte();
            *count |= std::size_t{byte()} << 8;
        }
    } else {
        entry = {std::size_t{header} >> 6, (header >> 3 & 7u) + 1, (header & 7u) + 1};
    }
    return true;
}

void RenumberRecords::Revert(CListCtrl& list, const std::vector<LineRun>& selected) const {
    const char* at = log_.data();
    for (const LineRun& run : selected) {
        for (int line = run.first; line <= run.last; ++line) {
            assert(at < log_.data() + log_.size());
            Entry entry;
            if (!ReadHeader(at, entry)) continue;
            const std::size_t start = list.GetItemText(line).size() - entry.following - entry.newLength;
            list.EditItemTail(line, {start, {at, entry.oldLength}, start + entry.newLength});
            at += entry.oldLength;
        }
    }
}

}  // namespace tavrin
