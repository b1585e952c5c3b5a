#pragma once
// An archive over a byte stream: reads a text file line by line or writes it, through
// a large buffer so that millions of lines cost few system calls.
//
// Reading: CR LF or LF ends a line; a last line without a line end is a line; a NUL
// ends the line's text (the bytes after it, to the line end, are dropped); a CR not
// followed by LF is a byte of the line. A line longer than the maximum continues as
// further lines of at most the maximum, cut on a character boundary. No byte is
// converted.
#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

#include "core/CodePage.h"
#include "doc/ByteStream.h"

namespace tavrin {

class CArchive {
public:
    enum Mode { load, store };

    // A loading archive cuts long lines on the characters of codePage; without one it
    // detects the code page from the bytes it reads (see DetectedCodePage).
    CArchive(ByteStream& stream, Mode mode, std::optional<CodePage> codePage = std::nullopt);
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
    std::optional<std::string_view> ReadLine(std::size_t nMax);

    // Writes the bytes of the text, adding nothing.
    void WriteString(const char* lpsz);
    void WriteString(std::string_view text) {
        // Inline: a save writes two short pieces per line.
        if (text.size() > kBufferSize - end_) return WriteThroughFlush(text);
        if (!text.empty()) std::memcpy(buffer_.get() + end_, text.data(), text.size());
        end_ += text.size();
    }
    // Hands everything written so far to the stream. What is not flushed before the
    // archive goes is not written.
    void Flush();

    // The code page the archive was given, or else the one the bytes read so far
    // point to; after the last line has been read, that of the whole stream.
    CodePage DetectedCodePage() const;

private:
    static constexpr std::size_t kBufferSize = std::size_t{1} << 20;

    void WriteThroughFlush(std::string_view text);
    bool Fill(std::size_t wanted);
    bool SkipPastLineEnd();
    std::size_t CutLong(std::string_view text, std::size_t limit) const;

    ByteStream& stream_;
    Mode mode_;
    std::optional<CodePage> codePage_;
    CodePageDetector detector_;
    std::unique_ptr<char[]> buffer_;
    std::size_t begin_ = 0;  // loading: first unread byte; storing: unused
    std::size_t end_ = 0;    // loading: end of the bytes read; storing: end of the bytes written
    bool atEof_ = false;
    bool skipPending_ = false;  // a NUL ended the last line's text before its line end
};

}  // namespace tavrin
