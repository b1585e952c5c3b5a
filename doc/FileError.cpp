#include "doc/FileError.h"

#include <cstring>

namespace tavrin {

namespace {

const char* Doing(FileOperation operation) {
    switch (operation) {
    case FileOperation::Open: return "cannot open";
    case FileOperation::Read: return "cannot read";
    case FileOperation::Write: return "cannot write";
    case FileOperation::Replace: return "cannot replace";
    }
    return "cannot use";
}

std::string Why(const FileError& error) {
    switch (error.reason) {
    case FileErrorReason::NotRegularFile: return "not a regular file";
    case FileErrorReason::TooLarge: return "too large for memory";
    case FileErrorReason::Cancelled: return "cancelled";
    case FileErrorReason::System: break;
    }
    return std::strerror(error.error);
}

}  // namespace

std::string DescribeFileError(const FileError& error) {
    std::string text = std::string(Doing(error.operation)) + " '" + error.path + "': " + Why(error);
    text += error.fileChanged ? "; the file may be incomplete" : "";
    return text;
}

}  // namespace tavrin
