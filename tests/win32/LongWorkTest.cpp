// Long opens and saves in the Windows editor: run off the window's thread with a
// progress dialog and Cancel; a cancel keeps the document, or the file, as it was.
#include "tests/win32/EditorFixture.h"

#include <algorithm>

#include "res/resource.h"
#include "win32/LongWork.h"
#include "win32/WinText.h"

namespace tavrin::test {
namespace {

using testing::WindowText;

class LongWorkTest : public EditorTest {
protected:
    void TearDown() override {
        SetLongWorkPaceForTesting(500, 0);
        EditorTest::TearDown();
    }

    // 8 MB of numbered lines: eight reports of progress.
    static std::string LongFile() {
        std::string bytes;
        for (int i = 0; bytes.size() < (8u << 20); ++i) bytes += "line " + std::to_string(i) + std::string(90, '.') + "\r\n";
        return bytes;
    }

    static bool IsProgress(HWND dialog) { return GetDlgItem(dialog, IDC_PROGRESS_TEXT) != nullptr; }

    enum class Way { Click, Escape, Close };

    // Cancels the next progress dialog once it shows (a dialog still closing before it
    // is passed over), as way says: a click on Cancel, Esc or the dialog closed, through
    // the message loop. Notes its text and whether the frame took input meanwhile,
    // after trying to delete the selected lines and to close the window; a message box
    // meanwhile or after would be cancelled and noted.
    void CancelProgress(Way way = Way::Click) {
        WhenModal([this, way](HWND dialog) {
            // Once it has shown how far the work got.
            if (!IsProgress(dialog) || WindowText(GetDlgItem(dialog, IDC_PROGRESS_BYTES)).empty())
                return CancelProgress(way);
            label_ = WindowText(GetDlgItem(dialog, IDC_PROGRESS_TEXT));
            bytes_ = WindowText(GetDlgItem(dialog, IDC_PROGRESS_BYTES));
            frameEnabled_ = IsWindowEnabled(Frame().GetSafeHwnd()) != FALSE;
            CloseBox();
            // Commands that reach the frame anyway (a floating toolbar's) change nothing.
            SendMessageW(Frame().GetSafeHwnd(), WM_COMMAND, ID_EDIT_DELETELINES, 0);
            SendMessageW(Frame().GetSafeHwnd(), WM_CLOSE, 0, 0);
            HWND button = GetDlgItem(dialog, IDCANCEL);
            switch (way) {
            case Way::Click:
                PostMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
                PostMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
                break;
            case Way::Escape: PostMessageW(button, WM_KEYDOWN, VK_ESCAPE, 0); break;
            case Way::Close: PostMessageW(dialog, WM_CLOSE, 0, 0); break;
            }
        });
    }
    void CloseBox() {
        WhenModal([this](HWND box) {
            if (IsProgress(box)) return CloseBox();  // the work has yet to see the cancel
            boxShown_ = true;
            PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
        });
    }

    std::wstring label_, bytes_;
    bool frameEnabled_ = true;
    bool boxShown_ = false;
};

TEST_F(LongWorkTest, CancelOfAnOpenKeepsTheDocumentAsItWas) {
    const std::filesystem::path small = WriteFile(L"small.txt", "a 1\r\nb 2\r\n");
    const std::filesystem::path big = WriteFile(L"big.txt", LongFile());
    ASSERT_TRUE(Start({small.wstring()}));
    Click(1);
    Key('U', true);
    Key('S', true);
    ASSERT_FALSE(App().Document().IsModified());

    SetLongWorkPaceForTesting(0, 50);
    WhenModal([&](HWND dialog) {
        SetDlgItemTextW(dialog, 0x047C, big.wstring().c_str());  // the file name box
        PostMessageW(dialog, WM_COMMAND, IDOK, 0);
        CancelProgress();
    });
    Command(ID_FILE_OPEN);
    EXPECT_NE(label_.find(L"big.txt"), std::wstring::npos) << Utf8FromWide(label_);
    EXPECT_TRUE(bytes_.ends_with(L" / 8.00 MB")) << Utf8FromWide(bytes_);  // sizes in their units
    EXPECT_FALSE(frameEnabled_);
    EXPECT_FALSE(boxShown_) << "no message box after a cancel";
    EXPECT_TRUE(IsWindowEnabled(Frame().GetSafeHwnd()));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"b 2", "a 1"}));
    EXPECT_EQ(Selected(), std::vector<int>{0});
    EXPECT_EQ(Caption(), L"small.txt - Tavrin");
    EXPECT_TRUE(App().Document().History().CanUndo());
    EXPECT_EQ(App().Recent().Entries().front(), Utf8FromWide(small.wstring()));
}

TEST_F(LongWorkTest, CancelOfASaveLeavesTheFileAsItWasAndTheDocumentModified) {
    const std::string content = LongFile();
    const std::filesystem::path big = WriteFile(L"big.txt", content);
    ASSERT_TRUE(Start({big.wstring()}));
    Click(0);
    Key('D', true);
    ASSERT_TRUE(App().Document().IsModified());

    SetLongWorkPaceForTesting(0, 50);
    for (const Way way : {Way::Click, Way::Escape, Way::Close}) {
        SCOPED_TRACE(static_cast<int>(way));
        CancelProgress(way);
        Key('S', true);
        EXPECT_NE(label_.find(L"big.txt"), std::wstring::npos) << Utf8FromWide(label_);
        EXPECT_FALSE(frameEnabled_);
        EXPECT_FALSE(boxShown_) << "no message box after a cancel";
        EXPECT_TRUE(ReadFile(big) == content);
        EXPECT_TRUE(IsWindow(Frame().GetSafeHwnd()));
        EXPECT_EQ(List().GetItemCount(), std::count(content.begin(), content.end(), '\n'));  // none deleted
        EXPECT_TRUE(App().Document().IsModified());
        EXPECT_EQ(Caption(), L"big.txt* - Tavrin");
        std::vector<std::wstring> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir_)) files.push_back(entry.path().filename().wstring());
        EXPECT_EQ(files, std::vector<std::wstring>{L"big.txt"});
    }

    // Not cancelled, the same save goes through.
    SetLongWorkPaceForTesting(500, 0);
    Key('S', true);
    EXPECT_FALSE(App().Document().IsModified());
    EXPECT_EQ(ReadFile(big).rfind("line 1.", 0), 0u);
}

}  // namespace
}  // namespace tavrin::test
