// The messages of a failed open or save, composed from the string table, and how its
// blanks are filled.
#include <gtest/gtest.h>

#include <cerrno>
#include <map>

#include "app/FileErrorText.h"
#include "app/FillIn.h"
#include "res/resource.h"

namespace tavrin {
namespace {

TEST(FillIn, PutsEachArgumentInItsBlank) {
    const struct {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"「%1」は %2 のまま", "「a.txt」は 10 のまま"},
        {"%2%1", "10a.txt"},
        {"%1%1", "a.txta.txt"},
        {"100% %3 %x %", "100% %3 %x %"},  // no such argument, or no blank: kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(FillIn(c.pattern, {"a.txt", "10"}), c.expected);
    }
    // An argument is not searched for blanks again.
    EXPECT_EQ(FillIn("%1 %2", {"%2", "x"}), "%2 x");
}

// A string table whose texts name their ids, so that a message shows which it used.
class NamedStrings : public StringTable {
public:
    std::string String(unsigned id) const override {
        const auto found = texts_.find(id);
        return found != texts_.end() ? found->second : "<" + std::to_string(id) + ">";
    }

private:
    std::map<unsigned, std::string> texts_ = {
        {IDS_OPEN_FAILED, "open %1"},     {IDS_READ_FAILED, "read %1"},
        {IDS_WRITE_FAILED, "write %1"},   {IDS_REPLACE_FAILED, "replace %1"},
        {IDS_REASON, "because %1"},       {IDS_REASON_SYSTEM, "system %1 (%2)"},
        {IDS_KEPT_FILE, "file kept"},     {IDS_KEPT_FILE_CHANGED, "file may be changed"},
    };
};

TEST(FileErrorText, SaysWhatFailedWhyAndWhatWasKept) {
    const NamedStrings strings;
    const FileError error{.operation = FileOperation::Read, .path = "/d/a.txt", .error = ENOENT};
    EXPECT_EQ(FileErrorMessage(error, "kept", strings),
              "read /d/a.txt\nbecause <" + std::to_string(IDS_REASON_NOT_FOUND) + ">\nkept");
}

TEST(FileErrorText, ReasonTable) {
    const NamedStrings strings;
    const struct {
        FileErrorReason reason;
        int error;
        unsigned id;
    } cases[] = {
        {FileErrorReason::NotRegularFile, 0, IDS_REASON_NOT_REGULAR},
        {FileErrorReason::TooLarge, ENOMEM, IDS_REASON_TOO_LARGE},
        {FileErrorReason::System, ENOENT, IDS_REASON_NOT_FOUND},
        {FileErrorReason::System, EACCES, IDS_REASON_ACCESS},
        {FileErrorReason::System, ENOSPC, IDS_REASON_DISK_FULL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(FileErrorReasonText({.path = "", .reason = c.reason, .error = c.error}, strings), strings.String(c.id));
    }
    // A code without words of ours gives its number and the system's words.
    const std::string other = FileErrorReasonText({.path = "", .error = 9999}, strings);
    EXPECT_EQ(other.rfind("system 9999 (", 0), 0u) << other;
}

TEST(FileErrorText, SaveFailureSaysWhetherTheFileMayHaveChanged) {
    const NamedStrings strings;
    FileError error{.operation = FileOperation::Replace, .path = "a", .error = EACCES};
    EXPECT_TRUE(SaveFailedMessage(error, strings).ends_with("\nfile kept"));
    error.fileChanged = true;
    EXPECT_TRUE(SaveFailedMessage(error, strings).ends_with("\nfile may be changed"));
}

}  // namespace
}  // namespace tavrin
