#pragma once
// The Windows editor for a test: a driver (EditorDriver) with a folder of the test's own
// and none of the program's settings in the registry (recent files, the toolbar's
// place), before and after.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/win32/EditorDriver.h"

namespace tavrin::test {

class EditorTest : public ::testing::Test, public testing::EditorDriver {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path WriteFile(const std::wstring& name, const std::string& bytes) const;
    static std::string ReadFile(const std::filesystem::path& path);

    std::filesystem::path dir_;
};

}  // namespace tavrin::test
