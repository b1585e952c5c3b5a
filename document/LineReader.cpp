#include "document/LineReader.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "core/ListConstants.h"

namespace tavrin {

namespace {

constexpr std::size_t kBufferSize = std::size_t{1} << 20;
// Bytes looked at past a line's limit: enough to see a CR LF and a whole UTF-8 sequence.
constexpr std::size_t kLookahead = 4;

}  // namespace

LineReader::LineReader(ByteStream& stream, std::optional<CodePage> codePage)
    : stream_(stream), codePage_(codePage), buffer_(kBufferSize) {}

bool LineReader::Fill(std::size_t wanted) {
    assert(wanted <= buffer_.size());
    while (end_ - begin_ < wanted && !atEnd_) {
        if (buffer_.size() - begin_ < wanted || end_ == buffer_.size()) {
            std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
            end_ -= begin_;
            begin_ = 0;
        }
        const std::size_t got = stream_.Read(buffer_.data() + end_, buffer_.size() - end_);
        if (got == 0) {
            atEnd_ = true;
            break;
        }
        detector_.Feed(std::string_view(buffer_.data() + end_, got));
        end_ += got;
        streamRead_ += got;
    }
    return end_ > begin_;
}

bool LineReader::SkipPastLineFeed() {
    while (Fill(1)) {
        const auto* lf = static_cast<const char*>(std::memchr(buffer_.data() + begin_, '\n', end_ - begin_));
        if (lf != nullptr) {
            begin_ = static_cast<std::size_t>(lf - buffer_.data()) + 1;
            return true;
        }
        begin_ = end_;
    }
    return false;
}

std::size_t LineReader::CutLong(std::string_view text) {
    // While detecting, bytes that are still valid UTF-8 are cut as UTF-8; once they are
    // not, the file is code page 932 whatever follows.
    const CodePage cp = codePage_.value_or(detector_.StillUtf8() ? CodePage::Utf8 : CodePage::Cp932);
    const std::size_t cut = CutAtCharBoundary(cp, text, kMaxLineBytes);
    if (!codePage_ && cp == CodePage::Utf8 && CutAtCharBoundary(CodePage::Cp932, text, kMaxLineBytes) != cut)
        cutAsUtf8WhileDetecting_ = true;
    return cut > 0 ? cut : kMaxLineBytes;
}

std::optional<std::string_view> LineReader::ReadLine() {
    if (skipToLineFeed_) {
        skipToLineFeed_ = false;
        if (!SkipPastLineFeed()) return std::nullopt;
    }
    // Reads on only where the bytes left could be less than a line.
    constexpr std::size_t kLine = kMaxLineBytes + kLookahead;
    if (end_ - begin_ < kLine && !Fill(kLine)) return std::nullopt;

    const char* start = buffer_.data() + begin_;
    const std::size_t seen = std::min(end_ - begin_, kLine);
    const auto* lf = static_cast<const char*>(std::memchr(start, '\n', seen));
    const std::size_t beforeLf = lf != nullptr ? static_cast<std::size_t>(lf - start) : seen;
    const auto* nul = static_cast<const char*>(std::memchr(start, '\0', beforeLf));

    std::size_t text = beforeLf;   // the bytes of the line's text
    std::size_t taken = beforeLf;  // the bytes the line takes, with its line end
    bool whole = true;             // the line ends within the bytes seen
    if (nul != nullptr) {
        text = static_cast<std::size_t>(nul - start);
        taken = text + 1;
    } else if (lf != nullptr) {
        text = beforeLf > 0 && start[beforeLf - 1] == '\r' ? beforeLf - 1 : beforeLf;
        taken = beforeLf + 1;
    } else {
        whole = seen == end_ - begin_ && atEnd_;
    }
    if (!whole || text > kMaxLineBytes) {
        text = CutLong(std::string_view(start, text));
        taken = text;
    } else {
        skipToLineFeed_ = nul != nullptr;
    }
    begin_ += taken;
    return std::string_view(start, text);
}

}  // namespace tavrin
