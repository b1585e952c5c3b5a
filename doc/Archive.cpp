#include "doc/Archive.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace tavrin {

namespace {

// Bytes looked at past a line's limit: enough to see a CR LF and a whole UTF-8 sequence.
constexpr std::size_t kLookahead = 4;

}  // namespace

CArchive::CArchive(ByteStream& stream, Mode mode, std::optional<CodePage> codePage, std::size_t bufferSize)
    : stream_(stream),
      mode_(mode),
      codePage_(codePage),
      bufferSize_(std::max<std::size_t>(bufferSize, 64)),
      buffer_(std::make_unique<char[]>(bufferSize_ + LineFeeds::kPadding)) {}

CArchive::~CArchive() = default;

bool CArchive::Fill(std::size_t wanted) {
    assert(begin_ <= end_ && end_ <= bufferSize_ && wanted <= bufferSize_);
    if (end_ - begin_ >= wanted) return true;
    while (end_ - begin_ < wanted && !atEof_) {
        if (bufferSize_ - begin_ < wanted || end_ == bufferSize_) {
            std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
            end_ -= begin_;
            nul_ = nul_ > begin_ ? nul_ - begin_ : 0;
            begin_ = 0;
        }
        lineFeeds_.Forget();
        const std::size_t got = stream_.Read(buffer_.get() + end_, bufferSize_ - end_);
        if (got == 0) {
            atEof_ = true;
        } else {
            detector_.Feed(std::string_view(buffer_.get() + end_, got));
            end_ += got;
            streamRead_ += got;
        }
    }
    return end_ > begin_;
}

const char* CArchive::FindNul(std::size_t stop) {
    if (nul_ < begin_ || (nul_ < end_ && buffer_[nul_] != '\0')) {
        // The NUL found last was consumed, or the search stopped where more bytes came.
        const std::size_t from = std::max(nul_, begin_);
        const auto* nul = static_cast<const char*>(std::memchr(buffer_.get() + from, '\0', end_ - from));
        nul_ = nul != nullptr ? static_cast<std::size_t>(nul - buffer_.get()) : end_;
    }
    return nul_ < stop ? buffer_.get() + nul_ : nullptr;
}

// Drops the rest of a line whose text a NUL ended, up to and with its line end.
bool CArchive::SkipPastLineEnd() {
    while (Fill(1)) {
        const char* start = buffer_.get() + begin_;
        const auto* lf = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
        if (lf != nullptr) {
            begin_ += static_cast<std::size_t>(lf - start) + 1;
            return true;
        }
        begin_ = end_;
    }
    return false;
}

std::size_t CArchive::CutLong(std::string_view text, std::size_t limit) {
    // While detecting, bytes that are still valid UTF-8 are cut as UTF-8; once they are
    // not, the file is code page 932 whatever follows.
    const CodePage cp = codePage_.value_or(detector_.StillUtf8() ? CodePage::Utf8 : CodePage::Cp932);
    const std::size_t cut = CutAtCharBoundary(cp, text, limit);
    if (!codePage_ && cp == CodePage::Utf8 && CutAtCharBoundary(CodePage::Cp932, text, limit) != cut)
        cutAsUtf8WhileDetecting_ = true;
    return cut > 0 ? cut : limit;
}

std::optional<std::string_view> CArchive::ReadAnyLine(std::size_t nMax) {
    const std::size_t limit = Limit(nMax);
    if (skipPending_) {
        skipPending_ = false;
        if (!SkipPastLineEnd()) return std::nullopt;
    }
    if (!Fill(limit + kLookahead)) return std::nullopt;

    const char* start = buffer_.get() + begin_;
    const std::size_t available = end_ - begin_;
    const std::size_t scanned = std::min(available, limit + kLookahead);
    const auto* lf = static_cast<const char*>(std::memchr(start, '\n', scanned));
    const std::size_t beforeLf = lf != nullptr ? static_cast<std::size_t>(lf - start) : scanned;
    // Most lines hold no NUL and end before the one found last (or the buffer holds none).
    const char* nul = nul_ >= begin_ + beforeLf ? nullptr : FindNul(begin_ + beforeLf);

    std::size_t textEnd = beforeLf;
    std::size_t consumed = beforeLf;
    bool ended = false;  // the whole text of the line lies in [start, start + textEnd)
    if (nul != nullptr) {
        textEnd = static_cast<std::size_t>(nul - start);
        consumed = textEnd + 1;
        ended = true;
    } else if (lf != nullptr) {
        textEnd = TextEndBeforeLf(start, lf);
        consumed = beforeLf + 1;
        ended = true;
    } else if (scanned == available && atEof_) {
        ended = true;
    }

    if (ended && textEnd <= limit) {
        begin_ += consumed;
        skipPending_ = nul != nullptr;
        return std::string_view(start, textEnd);
    }
    const std::size_t cut = CutLong(std::string_view(start, textEnd), limit);
    assert(cut > 0 && cut <= limit);
    begin_ += cut;
    return std::string_view(start, cut);
}

std::string_view CArchive::TakeLinesAsWritten(std::uint64_t before, std::size_t nMax, std::uint64_t& lines) {
    if (skipPending_ || before <= StreamOffset(begin_)) return {};
    std::size_t stop = static_cast<std::size_t>(std::min<std::uint64_t>(before - StreamOffset(0), end_));
    if (const char* nul = FindNul(stop); nul != nullptr) stop = static_cast<std::size_t>(nul - buffer_.get());
    const std::size_t limit = Limit(nMax);
    const std::size_t from = begin_;
    for (;;) {
        // A CR before the LF, and at most limit bytes before the CR.
        const std::size_t lf = lineFeeds_.Find(buffer_.get(), begin_, std::min(stop, begin_ + limit + 2));
        if (lf == LineFeeds::kNone || lf == begin_ || buffer_[lf - 1] != '\r') break;
        begin_ = lf + 1;
        ++lines;
    }
    return std::string_view(buffer_.get() + from, begin_ - from);
}

char* CArchive::ReadString(char* lpsz, unsigned nMax) {
    const std::optional<std::string_view> line = ReadLine(nMax);
    if (!line) return nullptr;
    if (!line->empty()) std::memcpy(lpsz, line->data(), line->size());  // an empty view may hold no pointer
    lpsz[line->size()] = '\0';
    return lpsz;
}

void CArchive::WriteString(const char* lpsz) { WriteString(std::string_view(lpsz)); }

void CArchive::WriteThroughFlush(std::string_view text) {
    Flush();
    if (text.size() >= bufferSize_) return stream_.Write(text.data(), text.size());
    std::memcpy(buffer_.get(), text.data(), text.size());
    end_ = text.size();
}

void CArchive::Flush() {
    if (mode_ != store || end_ == 0) return;
    const std::size_t size = end_;
    end_ = 0;
    stream_.Write(buffer_.get(), size);
}

CodePage CArchive::DetectedCodePage() const { return codePage_.value_or(detector_.Result()); }

}  // namespace tavrin
