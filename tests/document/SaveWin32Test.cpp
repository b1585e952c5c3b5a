// The Windows side of the file layer: saves that replace, create or refuse, on names
// that Windows spells in UTF-16, and opens for reading.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "core/ListCtrl.h"
#include "document/ByteStream.h"
#include "document/RenumDoc.h"
#include "document/SafeSave.h"
#include "document/Win32Api.h"
#include "document/WidePath.h"
#include "tests/document/FileTestSupport.h"

namespace tavrin {
namespace {

const std::string kOld = "old 1\r\nold 2\r\n";
const std::string kNew = "new 1\r\n";

// Whole-file bytes by UTF-16 name, where the C++ library would go through the ANSI
// code page.
std::optional<std::string> Bytes(const std::string& path) {
    const HANDLE handle = CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
    std::string bytes(1 << 16, '\0');
    DWORD got = 0;
    ReadFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr);
    CloseHandle(handle);
    bytes.resize(got);
    return bytes;
}

void Put(const std::string& path, const std::string& bytes) {
    const HANDLE handle =
        CreateFileW(WidePath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE) << path;
    DWORD wrote = 0;
    WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &wrote, nullptr);
    CloseHandle(handle);
}

std::optional<FileError> SaveNew(const std::string& path) {
    return SaveFileSafely(path, kNew.size(), [](ByteStream& out) { out.Write(kNew.data(), kNew.size()); });
}

// The names in a folder, by UTF-16 name, "." and ".." left out.
std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(WidePath(folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        const std::string name = Utf8FromWide(found.cFileName);
        if (name != "." && name != "..") names.push_back(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SaveWin32, ReplacesCreatesOrRefusesAndLeavesNoTemporaryFile) {
    struct Case {
        const char* name;
        std::string folder;  // under the test's folder, made first unless missing
        std::string file;
        bool exists;
        std::function<void(const std::string& path)> prepare;
        std::optional<SystemFault> refused;  // nothing: saved
        std::function<void(const std::string& path)> check = nullptr;  // after a save
    } const cases[] = {
        {"replace over an existing file", "plain", "a.txt", true, nullptr, std::nullopt},
        {"replace a hidden file, which stays hidden", "plain", "hidden.txt", true,
         [](const std::string& path) { SetFileAttributesW(WidePath(path).c_str(), FILE_ATTRIBUTE_HIDDEN); },
         std::nullopt,
         [](const std::string& path) {
             EXPECT_TRUE(GetFileAttributesW(WidePath(path).c_str()) & FILE_ATTRIBUTE_HIDDEN);
         }},
        {"a new file", "plain", "new.txt", false, nullptr, std::nullopt},
        {"a file with a second name, written in place so that both names keep it", "plain", "linked.txt", true,
         [](const std::string& path) {
             ASSERT_TRUE(CreateHardLinkW(WidePath(path + ".other").c_str(), WidePath(path).c_str(), nullptr));
         },
         std::nullopt, [](const std::string& path) { EXPECT_EQ(Bytes(path + ".other"), kNew); }},
        {"a read-only file", "plain", "ro.txt", true,
         [](const std::string& path) { SetFileAttributesW(WidePath(path).c_str(), FILE_ATTRIBUTE_READONLY); },
         SystemFault::ReadOnlyFile},
        {"a missing folder", "", "missing\\a.txt", false, nullptr, SystemFault::NotFound},
        {"a name in code page 932", "番号", "ﾃｽﾄ①表.txt", true, nullptr, std::nullopt},
        {"a name beyond the ANSI code page", "한글", "ü €.txt", true, nullptr, std::nullopt},
        {"a path with spaces", "a folder with spaces", "my file.txt", true, nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder temp;
        const std::string folder = temp.Path().string() + (c.folder.empty() ? "" : "\\" + c.folder);
        if (!c.folder.empty()) {
            ASSERT_TRUE(CreateDirectoryW(WidePath(folder).c_str(), nullptr));
        }
        const std::string path = folder + "\\" + c.file;
        if (c.exists) Put(path, kOld);
        if (c.prepare) c.prepare(path);
        const std::vector<std::string> before = Names(folder);

        const std::optional<FileError> error = SaveNew(path);
        if (c.refused) {
            ASSERT_TRUE(error);
            EXPECT_EQ(ClassifySystemError(error->error), *c.refused) << DescribeFileError(*error);
            EXPECT_EQ(error->path, path);
            EXPECT_FALSE(error->fileChanged);
            EXPECT_EQ(Bytes(path), c.exists ? std::optional(kOld) : std::nullopt);
            EXPECT_EQ(Names(folder), before);
        } else {
            EXPECT_FALSE(error) << DescribeFileError(*error);
            EXPECT_EQ(Bytes(path), kNew);
            if (c.check) c.check(path);
            std::vector<std::string> after = before;
            if (!c.exists) after.push_back(c.file), std::sort(after.begin(), after.end());
            EXPECT_EQ(Names(folder), after);
        }
        SetFileAttributesW(WidePath(path).c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

TEST(SaveWin32, AWriteInPlaceThatFailsMidwayPutsTheOldContentBack) {
    test::TempFolder temp;
    const std::string folder = temp.Path().string();
    const std::string path = folder + "\\linked.txt";
    Put(path, kOld);
    ASSERT_TRUE(CreateHardLinkW(WidePath(path + ".other").c_str(), WidePath(path).c_str(), nullptr));

    const std::optional<FileError> error = SaveFileSafely(path, 100, [&](ByteStream& out) {
        out.Write("half", 4);
        throw FileException(FileError{FileOperation::Write, path, FileErrorReason::System, ERROR_DISK_FULL});
    });
    ASSERT_TRUE(error);
    EXPECT_EQ(ClassifySystemError(error->error), SystemFault::DiskFull);
    EXPECT_FALSE(error->fileChanged);
    EXPECT_EQ(Bytes(path), kOld);
    EXPECT_EQ(Bytes(path + ".other"), kOld);
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"linked.txt", "linked.txt.other"}));
}

// The batch tool's messages, as the Linux tool words the same failures.
TEST(SaveWin32, FailuresAreWordedAsOnLinux) {
    test::TempFolder temp;
    const std::string folder = temp.Path().string();
    const std::string readOnly = folder + "\\ro.txt", locked = folder + "\\locked.txt";
    Put(readOnly, kOld);
    SetFileAttributesW(WidePath(readOnly).c_str(), FILE_ATTRIBUTE_READONLY);
    Put(locked, kOld);
    const HANDLE other = CreateFileW(WidePath(locked).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    const struct {
        std::string path;
        std::string message;
    } saves[] = {
        {readOnly, "cannot write '" + readOnly + "': Read-only file"},
        {folder + "\\none\\a.txt",
         "cannot create a temporary file in '" + folder + "\\none' to save '" + folder + "\\none\\a.txt': " +
             "No such file or directory"},
        {folder, "cannot write '" + folder + "': Is a directory"},
        {locked, "cannot replace '" + locked + "': File in use by another program"},
    };
    for (const auto& save : saves) {
        SCOPED_TRACE(save.path);
        const std::optional<FileError> error = SaveNew(save.path);
        ASSERT_TRUE(error);
        EXPECT_EQ(DescribeFileError(*error), save.message);
    }
    CloseHandle(other);
    SetFileAttributesW(WidePath(readOnly).c_str(), FILE_ATTRIBUTE_NORMAL);

    const struct {
        DWORD code;
        const char* text;
    } codes[] = {
        {ERROR_FILE_NOT_FOUND, "No such file or directory"},   {ERROR_PATH_NOT_FOUND, "No such file or directory"},
        {ERROR_ACCESS_DENIED, "Permission denied"},            {ERROR_DIRECTORY_NOT_SUPPORTED, "Is a directory"},
        {ERROR_DISK_FULL, "No space left on device"},          {ERROR_HANDLE_DISK_FULL, "No space left on device"},
        {ERROR_FILE_READ_ONLY, "Read-only file"},              {ERROR_WRITE_PROTECT, "Read-only file system"},
        {ERROR_SHARING_VIOLATION, "File in use by another program"},
        {ERROR_FILENAME_EXCED_RANGE, "File name too long"},    {0x20001234, "Unknown error 536875572"},
    };
    for (const auto& c : codes) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(SystemErrorText(static_cast<int>(c.code)), c.text);
    }
}

// A save through a symbolic link writes the file the system resolves it to (Wine makes
// no links from Windows; same-as-linux saves through one made on Linux).
TEST(SaveWin32, AFinalPathNameReadsAsThePathAUserWrites) {
    const struct {
        std::wstring final, path;
    } cases[] = {
        {L"\\\\?\\C:\\data\\a.txt", L"C:\\data\\a.txt"},
        {L"\\\\?\\UNC\\server\\share\\a.txt", L"\\\\server\\share\\a.txt"},
        {L"C:\\a.txt", L"C:\\a.txt"},
        {L"\\\\?\\", L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8FromWide(c.final));
        EXPECT_EQ(PathFromFinalName(c.final), c.path);
    }
}

TEST(SaveWin32, RunsWhereTheAnsiCodePageIs932) {
    // The Japanese locale the tests are run in (cmake/wine-run), as on the systems the
    // texts are written for: where it is missing, Wine quietly runs in code page 1252.
    EXPECT_EQ(GetACP(), 932u);
}

TEST(SaveWin32, AFileOpenWithoutSharingIsNeitherReplacedNorRead) {
    test::TempFolder temp;
    const std::string path = temp.Path().string() + "\\locked.txt";
    Put(path, kOld);
    // Another program holds it open and shares it with nobody.
    const HANDLE other = CreateFileW(WidePath(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);

    const std::optional<FileError> saved = SaveNew(path);
    ASSERT_TRUE(saved);
    EXPECT_EQ(ClassifySystemError(saved->error), SystemFault::SharingViolation) << DescribeFileError(*saved);
    EXPECT_FALSE(saved->fileChanged);
    EXPECT_EQ(Names(temp.Path().string()), std::vector<std::string>{"locked.txt"});

    try {
        FdCloser closer(OpenRegularFileForReading(path));
        ADD_FAILURE() << "opened";
    } catch (const FileException& e) {
        EXPECT_EQ(e.error().operation, FileOperation::Open);
        EXPECT_EQ(ClassifySystemError(e.error().error), SystemFault::SharingViolation) << e.what();
    }
    CloseHandle(other);
    EXPECT_EQ(Bytes(path), kOld);
}

TEST(SaveWin32, ReadsByUtf16NameAndRefusesAFolderAndADevice) {
    test::TempFolder temp;
    const std::string path = temp.Path().string() + "\\ﾃﾞｰﾀ①.txt";
    Put(path, kOld);
    const int fd = OpenRegularFileForReading(path);
    FdCloser closer(fd);
    FdStream stream(fd, path);
    std::string got(64, '\0');
    got.resize(stream.Read(got.data(), got.size()));
    EXPECT_EQ(got, kOld);

    // The document opens it by that name and shows it as its title.
    CRenumDoc doc;
    CListCtrl& list = doc.GetListCtrl();
    ASSERT_FALSE(doc.OpenFile(path));
    EXPECT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(doc.GetTitle(), "ﾃﾞｰﾀ①.txt");

    struct Refusal {
        std::string path;
        FileErrorReason reason;
        std::optional<SystemFault> fault;
    } const refusals[] = {
        {temp.Path().string(), FileErrorReason::System, SystemFault::IsFolder},
        {"NUL", FileErrorReason::NotRegularFile, std::nullopt},
        {temp.Path().string() + "\\none.txt", FileErrorReason::System, SystemFault::NotFound},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.path);
        try {
            FdCloser opened(OpenRegularFileForReading(r.path));
            ADD_FAILURE() << "opened";
        } catch (const FileException& e) {
            EXPECT_EQ(e.error().reason, r.reason) << e.what();
            if (r.fault) {
                EXPECT_EQ(ClassifySystemError(e.error().error), *r.fault) << e.what();
            }
        }
    }
}

}  // namespace
}  // namespace tavrin
