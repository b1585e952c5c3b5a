#pragma once
// Where a text next occurs in a stream read line by line. Asked for one line after
// another, one search of the bytes read ahead answers for every line up to the next
// occurrence, instead of a search of each line: most lines then cost a comparison.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "doc/Archive.h"

namespace tavrin::cli {

class NextOccurrence {
public:
    // text is not empty and outlives this.
    explicit NextOccurrence(std::string_view text) : text_(text) {}

    // Whether line, just read from the stream, holds the text; ahead is the reader's
    // AheadOf(line). Lines are asked in the order of the stream.
    bool In(std::string_view line, const CArchive::Ahead& ahead) {
        const std::uint64_t end = ahead.offset + line.size();
        if (!Known(ahead.offset, end)) Search(ahead);
        return found_ && at_ + text_.size() <= end;
    }
    // The stream offset before which no line that begins where the bytes ahead do, or
    // later, and ends there holds the text; ahead is the reader's Unread(), and the
    // lines are asked after it.
    std::uint64_t NoneBefore(const CArchive::Ahead& ahead) {
        if (!Known(ahead.offset, ahead.offset + ahead.bytes.size())) Search(ahead);
        return found_ ? at_ : searchedTo_;
    }

private:
    // Whether the search made answers for the bytes of the stream [start, end): it
    // began at or before them and either found the text at or after start, or found
    // none in bytes up to end.
    bool Known(std::uint64_t start, std::uint64_t end) const {
        return searchedFrom_ <= start && (found_ ? at_ >= start : end <= searchedTo_);
    }
    void Search(const CArchive::Ahead& ahead) {
        const std::size_t found = Find(ahead.bytes);
        searchedFrom_ = ahead.offset;
        searchedTo_ = ahead.offset + ahead.bytes.size();
        found_ = found != std::string_view::npos;
        at_ = ahead.offset + found;
    }
    // The first place the text occurs in bytes, or npos. memchr looks for the byte of
    // the text that is rarest in the first bytes searched: a common first byte (a CP932
    // trail byte is often an ASCII letter) would stop it at every other character.
    std::size_t Find(std::string_view bytes) {
        if (!rareChosen_) ChooseRare(bytes.substr(0, kSample));
        if (bytes.size() < text_.size()) return std::string_view::npos;
        const std::size_t last = bytes.size() - text_.size();  // where the text can start last
        for (std::size_t start = 0; start <= last; ++start) {
            const auto* hit = static_cast<const char*>(std::memchr(bytes.data() + start + rare_, text_[rare_], last - start + 1));
            if (hit == nullptr) break;
            start = static_cast<std::size_t>(hit - bytes.data()) - rare_;
            if (std::memcmp(bytes.data() + start, text_.data(), text_.size()) == 0) return start;
        }
        return std::string_view::npos;
    }
    void ChooseRare(std::string_view sample) {
        std::array<std::size_t, 256> counts{};
        for (const char c : sample) ++counts[static_cast<unsigned char>(c)];
        const auto count = [&](char c) { return counts[static_cast<unsigned char>(c)]; };
        rare_ = static_cast<std::size_t>(std::min_element(text_.begin(), text_.end(),
                                                          [&](char a, char b) { return count(a) < count(b); }) -
                                         text_.begin());
        rareChosen_ = true;
    }
    static constexpr std::size_t kSample = 64 * 1024;

    std::string_view text_;
    std::size_t rare_ = 0;  // the byte of the text memchr looks for
    bool rareChosen_ = false;
    // The last search: the bytes of the stream [searchedFrom_, searchedTo_), and where in
    // the stream the text first occurs in them, if it does. None yet.
    std::uint64_t searchedFrom_ = UINT64_MAX;
    std::uint64_t searchedTo_ = 0;
    bool found_ = false;
    std::uint64_t at_ = 0;
};

}  // namespace tavrin::cli
