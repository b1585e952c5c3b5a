/*
 * Gives a test an empty folder and a cleared registry key, stops the editor before removing both,
 * and passes file contents byte for byte.
 */
#include "tests/win32/EditorFixture.h"

#include <fstream>
#include <sstream>

#include "document/WidePath.h"
#include "win32/RecentFileRegistry.h"

namespace tavrin::test {

void EditorTest::SetUp() {
    RegDeleteTreeW(HKEY_CURRENT_USER, ApplicationKey().c_str());
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    dir_ = std::filesystem::path(temp) /
            (L"tavrin-win-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
             WidePath(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
}

void EditorTest::TearDown() {
    Stop();
    // With an error code a failed removal does not throw, so the key below is still deleted.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
    RegDeleteTreeW(HKEY_CURRENT_USER, ApplicationKey().c_str());
}

std::filesystem::path EditorTest::WriteFile(const std::wstring& name, const std::string& bytes) const {
    const std::filesystem::path path = dir_ / name;
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string EditorTest::ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // An empty file gives an empty string: inserting nothing sets the fail bit of bytes, not of
    // file.
    return file ? bytes.str() : "<unreadable>";
}

}  // namespace tavrin::test
