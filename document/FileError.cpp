#include "document/FileError.h"

namespace tavrin {

namespace {

const char* Doing(FileOperation operation) {
    switch (operation) {
    case FileOperation::Open: return "cannot open";
    case FileOperation::Read: return "cannot read";
    case FileOperation::Write: return "cannot write";
    case FileOperation::Replace: return "cannot replace";
    case FileOperation::CreateTemporary: return "cannot create a temporary file";
    case FileOperation::Backup: return "cannot keep a copy";
    }
    return "cannot use";
}

std::string Why(const FileError& error) {
    switch (error.reason) {
    case FileErrorReason::NotRegularFile: return "not a regular file";
    case FileErrorReason::TooLarge: return "too large for memory";
    case FileErrorReason::NotKept:
        return "its owner, group, access list or extended attributes cannot be given to a new file";
    case FileErrorReason::Cancelled: return "cancelled";
    case FileErrorReason::System: break;
    }
    return SystemErrorText(error.error);
}

// The length of the UTF-8 character at text[i] that may be shown as it is; 0 for a
// byte that is not part of one, or that begins a C1 control character.
std::size_t ShownCharacter(const std::string& text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4                                   ? 4
                                                                                                : 0;
    if (length == 0 || i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    if (lead == 0xC2 && byte(i + 1) < 0xA0) return 0;  // U+0080 to U+009F
    return length;
}

void AppendEscape(std::string& out, unsigned char c) {
    static const char kLetters[] = "abtnvfr";  // \a is 7, \r is 13
    if (c >= 7 && c <= 13) {
        out += '\\';
        out += kLetters[c - 7];
        return;
    }
    out += '\\';
    out += static_cast<char>('0' + (c >> 6));
    out += static_cast<char>('0' + ((c >> 3) & 7));
    out += static_cast<char>('0' + (c & 7));
}

}  // namespace

const char* SystemFaultText(SystemFault fault) {
    switch (fault) {
    case SystemFault::NotFound: return "No such file or directory";
    case SystemFault::AccessDenied: return "Permission denied";
    case SystemFault::ReadOnlyFile: return "Read-only file";
    case SystemFault::SharingViolation: return "File in use by another program";
    case SystemFault::IsFolder: return "Is a directory";
    case SystemFault::NotFolder: return "Not a directory";
    case SystemFault::DiskFull: return "No space left on device";
    case SystemFault::QuotaFull: return "Disk quota exceeded";
    case SystemFault::ReadOnlyFileSystem: return "Read-only file system";
    case SystemFault::FileTooBig: return "File too large";
    case SystemFault::NameTooLong: return "File name too long";
    case SystemFault::LinkLoop: return "Too many levels of symbolic links";
    case SystemFault::TooManyOpen: return "Too many open files";
    case SystemFault::InputOutput: return "Input/output error";
    case SystemFault::Busy: return "Device or resource busy";
    case SystemFault::OutOfMemory: return "Cannot allocate memory";
    case SystemFault::Other: break;
    }
    return nullptr;
}

std::string QuoteName(const std::string& name) {
    std::string out;
    std::string literal;  // the run shown between single quotes
    std::string escaped;  // the run written as $'...'
    const auto flushLiteral = [&] {
        if (!literal.empty()) out += "'" + literal + "'";
        literal.clear();
    };
    const auto flushEscaped = [&] {
        if (!escaped.empty()) out += "$'" + escaped + "'";
        escaped.clear();
    };
    for (std::size_t i = 0; i < name.size();) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c == '\'') {
            flushLiteral();
            flushEscaped();
            out += "\\'";
            ++i;
        } else if (c >= 0x20 && c < 0x7F) {
            flushEscaped();
            literal += static_cast<char>(c);
            ++i;
        } else if (const std::size_t length = c >= 0x80 ? ShownCharacter(name, i) : 0) {
            flushEscaped();
            literal.append(name, i, length);
            i += length;
        } else {
            flushLiteral();
            AppendEscape(escaped, c);
            ++i;
        }
    }
    flushLiteral();
    flushEscaped();
    return out.empty() ? "''" : out;
}

std::string DescribeFileError(const FileError& error) {
    std::string text = Doing(error.operation);
    if (error.operation == FileOperation::CreateTemporary || error.operation == FileOperation::Backup)
        text += " in " + QuoteName(error.folder) + " to save";
    text += " " + QuoteName(error.path) + ": " + Why(error);
    if (error.fileChanged)
        text += error.keptCopy.empty() ? "; the file may be incomplete"
                                       : "; the file may be incomplete, its old content is kept in " +
                                             QuoteName(error.keptCopy);
    return text;
}

}  // namespace tavrin
