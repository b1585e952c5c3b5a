#pragma once
// An archive over a byte stream: reads a text file line by line or writes it, through
// a large buffer so that millions of lines cost few system calls.
//
// Reading: CR LF or LF ends a line; a last line without a line end is a line; a NUL
// ends the line's text (the bytes after it, to the line end, are dropped); a CR not
// followed by LF is a byte of the line. A line longer than the maximum continues as
// further lines of at most the maximum, cut on a character boundary. No byte is
// converted.
//
// Writing: bytes as they are given, or lines, each followed by CR LF.
#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>

#include "core/CodePage.h"
#include "doc/ByteStream.h"
#include "doc/LineFeeds.h"

namespace tavrin {

// The line end every line is written with.
inline constexpr std::string_view kLineEnd = "\r\n";

class CArchive {
public:
    enum Mode { load, store };

    static constexpr std::size_t kDefaultBufferSize = std::size_t{1} << 20;

    // A loading archive cuts long lines on the characters of codePage; without one it
    // detects the code page from the bytes it reads (see DetectedCodePage). bufferSize:
    // the bytes read or written at a time; a line longer than half of it is cut.
    CArchive(ByteStream& stream, Mode mode, std::optional<CodePage> codePage = std::nullopt,
             std::size_t bufferSize = kDefaultBufferSize);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return mode_ == load; }
    bool IsStoring() const { return mode_ == store; }

    // Reads the next line, at most nMax bytes (nMax >= 1), into lpsz and ends it with
    // a NUL; returns lpsz, or nullptr when the stream ends before any byte of a further
    // line. lpsz has room for nMax + 1 bytes.
    char* ReadString(char* lpsz, unsigned nMax);
    // The same without the copy: the line stays valid until the next read.
    [[gnu::always_inline]] std::optional<std::string_view> ReadLine(std::size_t nMax) {
        // Inline (always: the line-feed search made it too large for the compiler to
        // inline by itself), the usual line: whole in the buffer, ended by LF, no NUL.
        const char* start = buffer_.get() + begin_;
        const std::size_t stop = begin_ + std::min(end_ - begin_, Limit(nMax) + 2);
        const std::size_t lf = lineFeeds_.Find(buffer_.get(), begin_, stop);
        if (!skipPending_ && lf != LineFeeds::kNone && nul_ >= lf) {
            const std::size_t textEnd = TextEndBeforeLf(start, buffer_.get() + lf);
            if (textEnd <= Limit(nMax)) {
                begin_ = lf + 1;
                return std::string_view(start, textEnd);
            }
        }
        return ReadAnyLine(nMax);
    }

    // Loading: takes the lines that follow while each is one that ReadLine(nMax) would
    // read and WriteLine would write back byte for byte (its text within nMax bytes,
    // without a NUL, ended by CR LF) and its line end lies before the stream offset
    // before, from the bytes read so far. Returns them as the stream held them (valid
    // until the next read), and adds their count to lines.
    std::string_view TakeLinesAsWritten(std::uint64_t before, std::size_t nMax, std::uint64_t& lines);

    // Loading: how many bytes of the stream the lines read so far took.
    std::uint64_t GetPosition() const { return StreamOffset(begin_); }
    // Bytes read from the stream, and where in the stream they stand.
    struct Ahead {
        std::string_view bytes;
        std::uint64_t offset;
    };
    // Loading: the bytes that no line read so far took. Valid until the next read.
    Ahead Unread() const { return AheadFrom(begin_); }
    // Loading: the bytes read from the stream so far, from the first byte of the line
    // just read on (its text is their start, unless it was cut short at a NUL: then a
    // part of it). Valid until the next read.
    Ahead AheadOf(std::string_view line) const {
        const auto at = static_cast<std::size_t>(line.data() - buffer_.get());
        assert(at <= end_ && line.size() <= end_ - at);
        return AheadFrom(at);
    }

    // Writes the bytes of the text, adding nothing.
    void WriteString(const char* lpsz);
    void WriteString(std::string_view text) {
        // Inline: a save writes two short pieces per line.
        if (text.size() > bufferSize_ - end_) return WriteThroughFlush(text);
        Put(buffer_.get() + end_, text);
        end_ += text.size();
    }
    // Writes one line, given in up to three pieces one after another, and kLineEnd.
    void WriteLine(std::string_view head, std::string_view middle = {}, std::string_view tail = {}) {
        // Inline, with one look at the room left: a save and the stream write every line
        // so, most with one piece or two.
        const std::size_t size = head.size() + middle.size() + tail.size() + kLineEnd.size();
        if (size > bufferSize_ - end_) {
            for (const std::string_view text : {head, middle, tail, kLineEnd}) WriteString(text);
            return;
        }
        char* to = buffer_.get() + end_;
        end_ += size;
        to = Put(to, head);
        if (!middle.empty()) to = Put(to, middle);
        if (!tail.empty()) to = Put(to, tail);
        std::memcpy(to, kLineEnd.data(), kLineEnd.size());
    }
    // Hands everything written so far to the stream. What is not flushed before the
    // archive goes is not written.
    void Flush();

    // The code page the archive was given, or else the one the bytes read so far
    // point to; after the last line has been read, that of the whole stream.
    CodePage DetectedCodePage() const;
    // Loading: what the bytes read so far say about their code page.
    const CodePageDetector& Detector() const { return detector_; }
    // Loading without a code page: whether a line too long was cut as UTF-8, because
    // the bytes so far could still be UTF-8, where 932 would have cut it elsewhere.
    bool CutAsUtf8WhileDetecting() const { return cutAsUtf8WhileDetecting_; }

private:
    // Loading: where the byte at buffer_[at] stands in the stream.
    std::uint64_t StreamOffset(std::size_t at) const { return streamRead_ - (end_ - at); }
    Ahead AheadFrom(std::size_t at) const { return {std::string_view(buffer_.get() + at, end_ - at), StreamOffset(at)}; }
    // The longest line read: a longer one could not be read ahead within the buffer.
    std::size_t Limit(std::size_t nMax) const { return std::clamp<std::size_t>(nMax, 1, bufferSize_ / 2); }
    // The length of the text of a line from start to its LF: a CR before the LF is part
    // of the line end.
    static std::size_t TextEndBeforeLf(const char* start, const char* lf) {
        const auto beforeLf = static_cast<std::size_t>(lf - start);
        return beforeLf > 0 && start[beforeLf - 1] == '\r' ? beforeLf - 1 : beforeLf;
    }
    static char* Put(char* to, std::string_view text) {
        if (!text.empty()) std::memcpy(to, text.data(), text.size());
        return to + text.size();
    }
    std::optional<std::string_view> ReadAnyLine(std::size_t nMax);
    void WriteThroughFlush(std::string_view text);
    bool Fill(std::size_t wanted);
    bool SkipPastLineEnd();
    // The first NUL in [begin_, stop), or nullptr. NULs are rare in text: the buffer is
    // searched for them once, not once per line.
    const char* FindNul(std::size_t stop);
    std::size_t CutLong(std::string_view text, std::size_t limit);

    ByteStream& stream_;
    Mode mode_;
    std::optional<CodePage> codePage_;
    CodePageDetector detector_;
    std::size_t bufferSize_;
    std::unique_ptr<char[]> buffer_;  // and LineFeeds::kPadding bytes after it
    LineFeeds lineFeeds_;             // loading: the LFs of the buffer
    std::size_t begin_ = 0;  // loading: first unread byte; storing: unused
    std::size_t end_ = 0;    // loading: end of the bytes read; storing: end of the bytes written
    // Loading: either nul_ < begin_ (not known) or [begin_, nul_) holds no NUL, and nul_
    // is the next NUL or where the search for it stopped.
    std::size_t nul_ = 0;
    std::uint64_t streamRead_ = 0;  // loading: bytes read from the stream
    bool atEof_ = false;
    bool skipPending_ = false;  // a NUL ended the last line's text before its line end
    bool cutAsUtf8WhileDetecting_ = false;
};

}  // namespace tavrin
