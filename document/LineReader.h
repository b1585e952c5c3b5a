#pragma once
// Reads a text file line by line, through one large buffer, so that millions of lines
// cost few system calls. What a line is:
//   - CR LF or LF ends a line; a CR not followed by LF is a byte of the line;
//   - a NUL ends the line's text: the bytes after it, to the line end, are dropped;
//   - a last line without a line end is a line;
//   - a line longer than kMaxLineBytes goes on as further lines of at most that many
//     bytes, cut on a character boundary.
// No byte is converted.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/CodePage.h"
#include "document/ByteStream.h"

namespace tavrin {

class LineReader {
public:
    // Cuts long lines on the characters of codePage; without one it detects the code
    // page from the bytes it reads (see DetectedCodePage).
    explicit LineReader(ByteStream& stream, std::optional<CodePage> codePage = std::nullopt);

    // The next line's text, valid until the next call; nothing once the stream ends
    // before any byte of a further line. Throws FileException.
    std::optional<std::string_view> ReadLine();

    // How many bytes of the stream the lines read so far took.
    std::uint64_t Position() const { return streamRead_ - (end_ - begin_); }

    // The code page given, or else the one the bytes read so far point to; after the
    // last line has been read, that of the whole stream.
    CodePage DetectedCodePage() const { return codePage_.value_or(detector_.Result()); }
    // What the bytes read so far say about their code page.
    const CodePageDetector& Detector() const { return detector_; }
    // Without a code page given: whether a line too long was cut as UTF-8, because the
    // bytes so far could still be UTF-8, where 932 would have cut it elsewhere.
    bool CutAsUtf8WhileDetecting() const { return cutAsUtf8WhileDetecting_; }

private:
    // Reads until at least wanted bytes are unread or the stream ends; false when none
    // is left.
    bool Fill(std::size_t wanted);
    // Drops the bytes up to and with the next LF; false when the stream ends first.
    bool SkipPastLineFeed();
    // Where a text longer than kMaxLineBytes is cut.
    std::size_t CutLong(std::string_view text);

    ByteStream& stream_;
    std::optional<CodePage> codePage_;
    CodePageDetector detector_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;  // the first byte no line took
    std::size_t end_ = 0;    // the end of the bytes read
    std::uint64_t streamRead_ = 0;
    bool atEnd_ = false;                // the stream has no more bytes
    bool skipToLineFeed_ = false;       // a NUL ended the last line's text before its line end
    bool cutAsUtf8WhileDetecting_ = false;
};

}  // namespace tavrin
