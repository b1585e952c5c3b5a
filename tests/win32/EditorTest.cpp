// The Windows editor as a user meets it, in the Japanese locale: a file from the
// command line, lines selected with the mouse and keys, renumbered through the Number
// dialog, moved, deleted, saved with CR LF, and opened again from the recent-file list
// after a restart; the list in the registry where the original kept it.
#include "tests/win32/EditorFixture.h"

#include <commctrl.h>
#include <commdlg.h>

#include "editor/FillIn.h"
#include "editor/RecentFileMenu.h"
#include "res/resource.h"
#include "version.h"
#include "win32/RecentFileRegistry.h"
#include "win32/WinText.h"

namespace tavrin::test {
namespace {

using testing::MessageOf;
using testing::WindowText;

// Half-width katakana and a kanji in code page 932: ｱ ｲ ｳ ｴ are one byte each, 行 two.
const std::string kA = "\xB1 10", kI = "\xB2 20", kU = "\xB3 30", kE = "\xB4 40", kGyou = "\x8D\x73 5";

std::wstring RegistryValue(const std::wstring& name) {
    wchar_t value[1024] = L"";
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, RecentFileKey().c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, value,
                     &size) != ERROR_SUCCESS)
        return L"<none>";
    return value;
}

std::wstring MenuText(HMENU menu, UINT id) {
    wchar_t text[1024] = L"";
    GetMenuStringW(menu, id, text, 1024, MF_BYCOMMAND);
    return text;
}

// The File menu's item of a recent file, as the editor's rule writes it (its path
// shortened where long: the test's folders are).
std::wstring RecentItemText(int index, const std::filesystem::path& path) {
    return WidePath(RecentFileMenuText(index, Utf8FromWide(path.wstring())));
}

TEST(WindowsLocale, AnsiCodePageIs932) { EXPECT_EQ(GetACP(), 932u); }

TEST_F(EditorTest, EditsSavesAndReopensFromTheRecentList) {
    const std::filesystem::path path =
        WriteFile(L"行番号.txt", kA + "\r\n" + kI + "\r\n" + kU + "\n" + kE + "\r\n" + kGyou + "\r\n");
    ASSERT_TRUE(Start({path.wstring()}));
    EXPECT_EQ(Caption(), L"行番号.txt - Tavrin");
    EXPECT_EQ(Lines(), (std::vector<std::string>{kA, kI, kU, kE, kGyou}));
    EXPECT_EQ(App().Document().GetCodePage(), CodePage::Cp932);
    EXPECT_EQ(RegistryValue(L"File1"), path.wstring());

    // Lines 1 and 2: a click, then Shift+Down.
    Click(1);
    Key(VK_DOWN, false, true);
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2}));

    // Ctrl+R: the dialog offers 0; 100 is taken.
    std::wstring offered;
    WhenModal([&](HWND dialog) {
        offered = WindowText(GetDlgItem(dialog, IDC_NUMBER));
        SetDlgItemTextW(dialog, IDC_NUMBER, L"100");
        PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    });
    Key('R', true);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(offered, L"0");
    EXPECT_EQ(Lines(), (std::vector<std::string>{kA, "\xB2 100", "\xB3 101", kE, kGyou}));
    EXPECT_EQ(Caption(), L"行番号.txt* - Tavrin");

    // Ctrl+U moves both up a place; a click on line 3 and Del remove it.
    Key('U', true);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"\xB2 100", "\xB3 101", kA, kE, kGyou}));
    EXPECT_EQ(Selected(), (std::vector<int>{0, 1}));
    Click(3);
    Key(VK_DELETE);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"\xB2 100", "\xB3 101", kA, kGyou}));

    // Ctrl+S writes every line with CR LF, under the same name.
    Key('S', true);
    const std::string saved = "\xB2 100\r\n\xB3 101\r\n" + kA + "\r\n" + kGyou + "\r\n";
    EXPECT_EQ(ReadFile(path), saved);
    EXPECT_EQ(Caption(), L"行番号.txt - Tavrin");

    // A new run without a file: untitled, with the file first in the recent list.
    Stop();
    ASSERT_TRUE(Start());
    EXPECT_EQ(Caption(), L"無題 - Tavrin");
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(MenuText(Frame().Menu(), ID_FILE_MRU_FILE1), RecentItemText(0, path));
    Command(ID_FILE_MRU_FILE1);
    EXPECT_EQ(Caption(), L"行番号.txt - Tavrin");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"\xB2 100", "\xB3 101", kA, kGyou}));
    EXPECT_EQ(RegistryValue(L"File1"), path.wstring());
    EXPECT_EQ(RegistryValue(L"File2"), L"<none>");
}

TEST_F(EditorTest, RecentListKeepsNineNewestFirstInTheRegistry) {
    std::vector<std::filesystem::path> paths;
    for (int n = 1; n <= 10; ++n) paths.push_back(WriteFile(L"f" + std::to_wstring(n) + L".txt", "x\r\n"));
    ASSERT_TRUE(Start({paths[0].wstring()}));
    for (int n = 1; n < 10; ++n) {
        Stop();
        ASSERT_TRUE(Start({paths[n].wstring()}));
    }
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(RegistryValue(L"File" + std::to_wstring(i + 1)), paths[9 - i].wstring());
        EXPECT_EQ(MenuText(Frame().Menu(), ID_FILE_MRU_FILE1 + i), RecentItemText(i, paths[9 - i]));
    }
    // The entry of a file that is gone goes when it fails to open, with a message.
    std::filesystem::remove(paths[8]);
    std::wstring message;
    WhenModal([&](HWND box) {
        message = MessageOf(box);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    });
    Command(ID_FILE_MRU_FILE2);
    EXPECT_TRUE(Answered());
    EXPECT_NE(message.find(ResourceString(IDS_REASON_NOT_FOUND)), std::wstring::npos) << Utf8FromWide(message);
    EXPECT_EQ(RegistryValue(L"File2"), paths[7].wstring());
    EXPECT_EQ(Caption(), L"f10.txt - Tavrin");
}

TEST_F(EditorTest, StartUpEndsWhenTheFileCannotBeOpened) {
    std::wstring message;
    WhenModal([&](HWND box) {
        message = MessageOf(box);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    });
    EXPECT_FALSE(Start({(dir_ / L"ない.txt").wstring()}));
    EXPECT_TRUE(Answered());
    EXPECT_NE(message.find(ResourceString(IDS_KEPT_QUITTING)), std::wstring::npos) << Utf8FromWide(message);
    EXPECT_EQ(RegistryValue(L"File1"), L"<none>");
}

TEST_F(EditorTest, CommandLineOptionsAreAnsweredInAMessageBox) {
    const struct {
        std::vector<std::wstring> arguments;
        std::wstring shown;  // the start of what the box says
    } cases[] = {
        {{L"--help"}, ResourceString(IDS_USAGE)},
        {{L"a.txt", L"--version"}, L"tavrin " TAVRIN_VERSION},
        {{L"--bogus"}, WidePath(FillIn(Utf8FromWide(ResourceString(IDS_UNKNOWN_OPTION)), {"--bogus"}))},
        {{L"a.txt", L"b.txt"}, ResourceString(IDS_USAGE)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8FromWide(c.arguments.front()));
        std::wstring message;
        WhenModal([&](HWND box) {
            message = MessageOf(box);
            PostMessageW(box, WM_COMMAND, IDOK, 0);
        });
        EXPECT_FALSE(Start(c.arguments));
        EXPECT_TRUE(Answered());
        EXPECT_EQ(message.substr(0, c.shown.size()), c.shown) << Utf8FromWide(message);
        EXPECT_EQ(App().MainFrame(), nullptr);
    }
}

// The Open dialog starts in the folder of the document's file, not in the working folder.
TEST_F(EditorTest, TheOpenDialogStartsInTheDocumentsFolder) {
    std::filesystem::create_directories(dir_ / L"notes");
    ASSERT_TRUE(Start({WriteFile(L"notes\\a.txt", kA + "\r\n").wstring()}));
    std::wstring started;
    WhenModal([&](HWND dialog) {
        wchar_t folder[MAX_PATH] = L"";
        SendMessageW(dialog, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(folder));
        started = folder;
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    Key('O', true);
    ASSERT_TRUE(Answered());
    std::error_code error;
    EXPECT_TRUE(std::filesystem::equivalent(started, dir_ / L"notes", error)) << Utf8FromWide(started);
}

// A modal dialog that could be minimized would leave its owner blocked with nothing in
// sight: the Number dialog has a close box and no minimize or maximize box.
TEST_F(EditorTest, NumberDialogHasNoMinimizeOrMaximizeBox) {
    ASSERT_TRUE(Start({WriteFile(L"a.txt", kA + "\r\n").wstring()}));
    Click(0);
    LONG_PTR style = 0;
    WhenModal([&](HWND dialog) {
        style = GetWindowLongPtrW(dialog, GWL_STYLE);
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    Key('R', true);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0);
    EXPECT_NE(style & WS_SYSMENU, 0);
}

TEST_F(EditorTest, NumberDialogRefusesWhatIsNoNumberAndStaysOpen) {
    ASSERT_TRUE(Start({WriteFile(L"a.txt", kA + "\r\n").wstring()}));
    Click(0);
    std::wstring refusal;
    bool stayedOpen = false;
    WhenModal([&](HWND dialog) {
        SetDlgItemTextW(dialog, IDC_NUMBER, L"12a");
        WhenModal([&, dialog](HWND box) {
            refusal = MessageOf(box);
            PostMessageW(box, WM_COMMAND, IDOK, 0);
            // Once the message is gone the dialog is still there; Cancel ends it.
            WhenModal([&, dialog](HWND again) {
                stayedOpen = again == dialog;
                PostMessageW(again, WM_COMMAND, IDCANCEL, 0);
            });
        });
        PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    });
    Key('R', true);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(refusal, WidePath(FillIn(App().String(IDS_NUMBER_INVALID), {"12a", "0"})));
    EXPECT_EQ(Lines(), std::vector<std::string>{kA});
    EXPECT_EQ(Caption(), L"a.txt - Tavrin");
}

TEST_F(EditorTest, SaveAsTakesTheNameFromTheSystemDialog) {
    const std::filesystem::path first = WriteFile(L"元.txt", kA + "\r\n" + kI + "\r\n");
    ASSERT_TRUE(Start({first.wstring()}));
    Click(0);
    Key('D', true);
    const std::filesystem::path second = dir_ / L"別の名前";  // no extension is added
    std::wstring title;
    WhenModal([&](HWND dialog) {
        title = WindowText(dialog);
        SetDlgItemTextW(dialog, 0x047C, second.wstring().c_str());  // the file name box
        PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    });
    Command(ID_FILE_SAVE_AS);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(title, ResourceString(IDS_SAVE_AS_TITLE));
    EXPECT_EQ(ReadFile(second), kI + "\r\n" + kA + "\r\n");
    EXPECT_EQ(ReadFile(first), kA + "\r\n" + kI + "\r\n");
    EXPECT_EQ(Caption(), L"別の名前 - Tavrin");
    EXPECT_EQ(RegistryValue(L"File1"), second.wstring());
    EXPECT_EQ(RegistryValue(L"File2"), first.wstring());
}

TEST_F(EditorTest, ClosingAModifiedDocumentAsksFirst) {
    ASSERT_TRUE(Start({WriteFile(L"a.txt", kA + "\r\n" + kI + "\r\n").wstring()}));
    Click(1);
    Key('U', true);
    HWND frame = Frame().GetSafeHwnd();

    // Cancel: the editor goes on with the document as it was.
    std::wstring question;
    WhenModal([&](HWND box) {
        question = MessageOf(box);
        PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
    });
    Command(ID_APP_EXIT);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(question, WidePath(FillIn(App().String(IDS_ASK_SAVE_CHANGES), {"a.txt"})));
    EXPECT_TRUE(IsWindow(frame));
    EXPECT_EQ(Lines(), (std::vector<std::string>{kI, kA}));

    // No: the window closes and the file is as it was.
    WhenModal([&](HWND box) { PostMessageW(box, WM_COMMAND, IDNO, 0); });
    Command(ID_APP_EXIT);
    ASSERT_TRUE(Answered());
    EXPECT_FALSE(IsWindow(frame));
    EXPECT_EQ(ReadFile(dir_ / L"a.txt"), kA + "\r\n" + kI + "\r\n");
}

TEST_F(EditorTest, AFileChangedOnDiskIsReadAgainOrNotOverwrittenUnasked) {
    const std::filesystem::path path = WriteFile(L"a.txt", kA + "\r\n");
    ASSERT_TRUE(Start({path.wstring()}));
    ComeBack();  // nothing changed: nothing asked
    EXPECT_EQ(Lines(), std::vector<std::string>{kA});

    // Unmodified: Yes reads the file again.
    WriteFile(L"a.txt", kI + "\r\n" + kU + "\r\n");
    std::wstring question;
    AnswerBox(IDYES, question);
    ComeBack();
    ASSERT_TRUE(Answered());
    EXPECT_EQ(question, WidePath(FillIn(App().String(IDS_CHANGED_ASK_RELOAD), {"a.txt"})));
    EXPECT_EQ(Lines(), (std::vector<std::string>{kI, kU}));

    // Modified: told once; a save then asks first, and No leaves the file as it is.
    Click(0);
    Key('D', true);
    WriteFile(L"a.txt", kE + "\r\n");
    WhenModal([&](HWND box) { PostMessageW(box, WM_COMMAND, IDOK, 0); });
    ComeBack();
    EXPECT_TRUE(Answered());
    AnswerBox(IDNO, question);
    Key('S', true);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(question, WidePath(FillIn(App().String(IDS_CHANGED_ASK_OVERWRITE), {"a.txt"})));
    EXPECT_EQ(ReadFile(path), kE + "\r\n");
    EXPECT_EQ(Caption(), L"a.txt* - Tavrin");
}

TEST_F(EditorTest, ADeletedFileIsToldOfAndMadeAgainOnlyWhenTheUserSaysSo) {
    const std::filesystem::path path = WriteFile(L"a.txt", kA + "\r\n" + kI + "\r\n");
    ASSERT_TRUE(Start({path.wstring()}));
    Click(0);
    Key('D', true);
    std::filesystem::remove(path);
    std::wstring text;
    AnswerBox(IDOK, text);
    ComeBack();
    ASSERT_TRUE(Answered());
    EXPECT_EQ(text, WidePath(FillIn(App().String(IDS_DELETED_ON_DISK), {"a.txt"})));
    ComeBack();  // once

    // No keeps the document as it is and makes no file; Yes saves it.
    for (const int answer : {IDNO, IDYES}) {
        AnswerBox(answer, text);
        Key('S', true);
        ASSERT_TRUE(Answered());
        EXPECT_EQ(text, WidePath(FillIn(App().String(IDS_DELETED_ASK_SAVE), {"a.txt"})));
        EXPECT_EQ(std::filesystem::exists(path), answer == IDYES);
        EXPECT_EQ(Caption(), answer == IDYES ? L"a.txt - Tavrin" : L"a.txt* - Tavrin");
    }
    EXPECT_EQ(ReadFile(path), kI + "\r\n" + kA + "\r\n");
}

TEST_F(EditorTest, DraggingAndTypingSelectAsInTheLinuxView) {
    ASSERT_TRUE(Start({WriteFile(L"a.txt", "apple\r\nBanana\r\n" + kI + "\r\nband\r\nline 2\r\nline 15\r\n").wstring()}));
    HWND view = View().GetSafeHwnd();
    const auto y = [&](int row) { return MAKELPARAM(10, row * View().RowHeight() + 1); };
    SendMessageW(view, WM_LBUTTONDOWN, MK_LBUTTON, y(0));
    SendMessageW(view, WM_MOUSEMOVE, MK_LBUTTON, y(2));
    SendMessageW(view, WM_LBUTTONUP, 0, y(2));
    EXPECT_EQ(Selected(), (std::vector<int>{0, 1, 2}));

    const auto type = [&](const std::wstring& text) {
        for (wchar_t c : text) SendMessageW(view, WM_CHAR, c, 1);
    };
    // The next line from the focus on that starts with the text, in either case.
    Click(0);
    type(L"b");
    EXPECT_EQ(Selected(), std::vector<int>{1});
    type(L"and");
    EXPECT_EQ(Selected(), std::vector<int>{3});
    EXPECT_EQ(List().GetNextItem(-1, LVNI_FOCUSED), 3);
    // A blank in the text is part of it; Space on its own selects the focused line.
    Key(VK_HOME);
    type(L"line 15");
    EXPECT_EQ(Selected(), std::vector<int>{5});
    Key(VK_UP, true);
    Key(VK_SPACE);
    EXPECT_EQ(Selected(), (std::vector<int>{4, 5}));
}

// As the system list view: Shift+End selects from the anchor alone, so that no line
// selected earlier is deleted unseen; Ctrl+Shift+End keeps it.
TEST_F(EditorTest, ShiftEndSelectsFromTheAnchorAloneCtrlShiftEndKeepsTheRest) {
    const struct {
        const char* name;
        bool ctrl;
        std::vector<std::string> kept;
    } cases[] = {
        {"Shift+End", false, {kA, kI}},
        {"Ctrl+Shift+End", true, {kI}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Start({WriteFile(L"a.txt", kA + "\r\n" + kI + "\r\n" + kU + "\r\n" + kE + "\r\n").wstring()}));
        Key(VK_HOME);
        Key(VK_DOWN, true);
        Key(VK_DOWN, true);
        Key(VK_SPACE, true);
        Key(VK_END, c.ctrl, true);
        Key(VK_DELETE);
        EXPECT_EQ(Lines(), c.kept);
        Stop();
    }
}

TEST_F(EditorTest, ADragHeldBelowTheRowsInSightGoesOnUntilReleased) {
    std::string text;
    for (int i = 0; i < 300; ++i) text += "line\r\n";
    ASSERT_TRUE(Start({WriteFile(L"a.txt", text).wstring()}));
    HWND view = View().GetSafeHwnd();
    RECT client{};
    GetClientRect(view, &client);
    const LPARAM below = MAKELPARAM(10, client.bottom + 20);
    const auto hold = [&](DWORD ms) {
        for (const ULONGLONG until = GetTickCount64() + ms; GetTickCount64() < until; Sleep(10)) Pump();
    };
    SendMessageW(view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 2 * View().RowHeight() + 1));
    SendMessageW(view, WM_MOUSEMOVE, MK_LBUTTON, below);
    const int first = List().GetNextItem(-1, LVNI_FOCUSED);
    EXPECT_GE(first, client.bottom / View().RowHeight()) << "the row under the pointer";
    hold(300);
    const int focus = List().GetNextItem(-1, LVNI_FOCUSED);
    EXPECT_GT(focus, first);
    EXPECT_GT(View().TopRow(), 0);
    SendMessageW(view, WM_LBUTTONUP, 0, below);
    EXPECT_EQ(static_cast<int>(Selected().size()), focus - 2 + 1);
    hold(150);
    EXPECT_EQ(List().GetNextItem(-1, LVNI_FOCUSED), focus) << "a release stops it";
}

TEST_F(EditorTest, AboutBoxChangesNothing) {
    ASSERT_TRUE(Start({WriteFile(L"a.txt", kA + "\r\n").wstring()}));
    Click(0);
    std::wstring caption, text;
    WhenModal([&](HWND dialog) {
        caption = WindowText(dialog);
        text = MessageOf(dialog);
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);  // Esc
    });
    Command(ID_APP_ABOUT);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(caption, L"tavrin について...");
    EXPECT_EQ(text.substr(0, 15), L"Tavrin ver.1.00");
    EXPECT_EQ(Selected(), std::vector<int>{0});
    EXPECT_EQ(Caption(), L"a.txt - Tavrin");
}

TEST_F(EditorTest, KeysThatDoNothingHereChangeNothing) {
    ASSERT_TRUE(Start({WriteFile(L"a.txt", kA + "\r\n" + kI + "\r\n").wstring()}));
    Click(1);
    const struct {
        const char* name;
        UINT key;
        bool ctrl, shift;
    } keys[] = {{"Ctrl+A", 'A', true, false},       {"Ctrl+Z, nothing done yet", 'Z', true, false},
                {"Shift+Del", VK_DELETE, false, true}, {"Ctrl+Del", VK_DELETE, true, false},
                {"Ctrl+Shift+U", 'U', true, true}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        Key(k.key, k.ctrl, k.shift);
        EXPECT_EQ(Lines(), (std::vector<std::string>{kA, kI}));
        EXPECT_EQ(Selected(), std::vector<int>{1});
        EXPECT_EQ(Caption(), L"a.txt - Tavrin");
    }
}

TEST_F(EditorTest, UndoAndRedoTakeBackACommandAndDoItAgain) {
    const std::string bytes = kA + "\r\n" + kI + "\r\n";
    ASSERT_TRUE(Start({WriteFile(L"a.txt", bytes).wstring()}));
    HMENU edit = GetSubMenu(Frame().Menu(), 1);
    const auto enabled = [&](UINT id) {
        SendMessageW(Frame().GetSafeHwnd(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(edit), 1);
        return (GetMenuState(edit, id, MF_BYCOMMAND) & MF_GRAYED) == 0;
    };
    EXPECT_FALSE(enabled(ID_EDIT_UNDO));
    Click(0);
    Key('D', true);
    EXPECT_EQ(Lines(), (std::vector<std::string>{kI, kA}));
    EXPECT_TRUE(enabled(ID_EDIT_UNDO));
    EXPECT_FALSE(enabled(ID_EDIT_REDO));

    Key('Z', true);
    EXPECT_EQ(Lines(), (std::vector<std::string>{kA, kI}));
    EXPECT_EQ(Selected(), std::vector<int>{0});
    EXPECT_EQ(Caption(), L"a.txt - Tavrin");
    EXPECT_TRUE(enabled(ID_EDIT_REDO));

    Key('Y', true);
    EXPECT_EQ(Lines(), (std::vector<std::string>{kI, kA}));
    EXPECT_EQ(Caption(), L"a.txt* - Tavrin");
    Key(VK_BACK);  // Backspace alone is no key of the program; Alt+Backspace undoes
    EXPECT_EQ(Lines(), (std::vector<std::string>{kI, kA}));
}

TEST_F(EditorTest, RightPaneCountsSelectedAndAllLinesAsTheyChange) {
    std::string bytes;
    for (int i = 0; i < 1234; ++i) bytes += "line " + std::to_string(i) + "\r\n";
    ASSERT_TRUE(Start({WriteFile(L"a.txt", bytes).wstring()}));
    const auto pane = [&] { return StatusText(1); };
    EXPECT_EQ(pane(), std::to_wstring(Selected().size()) + L" / 1,234 行");

    Click(1);
    Key(VK_DOWN, false, true);
    Key(VK_DOWN, false, true);
    EXPECT_EQ(pane(), L"3 / 1,234 行");
    Click(10, true);
    EXPECT_EQ(pane(), L"4 / 1,234 行");
    Key(VK_DELETE);
    EXPECT_EQ(pane(), std::to_wstring(Selected().size()) + L" / 1,230 行");
    EXPECT_EQ(StatusText(0), L"ﾚﾃﾞｨ");

    // The counts stand at the right end, the message pane takes the rest.
    RECT bar{}, counts{};
    GetClientRect(StatusBarWindow(), &bar);
    SendMessageW(StatusBarWindow(), SB_GETRECT, 1, reinterpret_cast<LPARAM>(&counts));
    EXPECT_GT(counts.left, bar.right / 2);
    EXPECT_GE(counts.right, bar.right - GetSystemMetrics(SM_CXVSCROLL));
}

TEST_F(EditorTest, BarsPromptsAndViewToggles) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(StatusText(), L"ﾚﾃﾞｨ");
    HWND frame = Frame().GetSafeHwnd();
    HMENU view = GetSubMenu(Frame().Menu(), 2);
    const auto checked = [&](UINT id) {
        SendMessageW(frame, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(view), 2);
        return (GetMenuState(view, id, MF_BYCOMMAND) & MF_CHECKED) != 0;
    };
    EXPECT_TRUE(checked(ID_VIEW_TOOLBAR));
    EXPECT_TRUE(checked(ID_VIEW_STATUS_BAR));

    // A highlighted item's prompt, then the idle text when the menu closes.
    SendMessageW(frame, WM_MENUSELECT, MAKEWPARAM(ID_APP_ABOUT, MF_STRING), reinterpret_cast<LPARAM>(view));
    EXPECT_EQ(StatusText(), L"ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示");
    // A greyed one's prompt too.
    SendMessageW(frame, WM_MENUSELECT, MAKEWPARAM(ID_EDIT_REDO, MF_STRING | MF_GRAYED | MF_DISABLED),
                 reinterpret_cast<LPARAM>(GetSubMenu(Frame().Menu(), 1)));
    EXPECT_EQ(StatusText(), L"直前に行った動作を繰り返す");
    SendMessageW(frame, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    EXPECT_EQ(StatusText(), L"ﾚﾃﾞｨ");

    // The sixth button's tooltip.
    NMTTDISPINFOW info{};
    info.hdr.hwndFrom = frame;
    info.hdr.idFrom = ID_EDIT_RENUMBER;
    info.hdr.code = TTN_GETDISPINFOW;
    SendMessageW(frame, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_STREQ(info.lpszText, L"番号を振り直す(Ctrl+R)");
    HWND toolbar = ToolBarWindow();
    EXPECT_EQ(SendMessageW(toolbar, TB_BUTTONCOUNT, 0, 0), 9);

    // The pointer on the sixth button: its prompt in the status bar; off the toolbar, the idle text.
    NMTBHOTITEM hot{};
    hot.hdr.hwndFrom = toolbar;
    hot.hdr.code = TBN_HOTITEMCHANGE;
    hot.idNew = ID_EDIT_RENUMBER;
    hot.dwFlags = HICF_MOUSE | HICF_ENTERING;
    SendMessageW(frame, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&hot));
    EXPECT_EQ(StatusText(), L"番号を振り直す(Ctrl+R)");
    hot.dwFlags = HICF_MOUSE | HICF_LEAVING;
    SendMessageW(frame, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&hot));
    EXPECT_EQ(StatusText(), L"ﾚﾃﾞｨ");

    // Hiding and showing the bars; a floating toolbar hides and shows too, and docks again.
    Command(ID_VIEW_TOOLBAR);
    EXPECT_FALSE(checked(ID_VIEW_TOOLBAR));
    EXPECT_FALSE(IsWindowVisible(toolbar));
    Command(ID_VIEW_TOOLBAR);
    EXPECT_TRUE(checked(ID_VIEW_TOOLBAR));
    Command(ID_VIEW_STATUS_BAR);
    EXPECT_FALSE(checked(ID_VIEW_STATUS_BAR));
    EXPECT_FALSE(IsWindowVisible(StatusBarWindow()));
    Command(ID_VIEW_STATUS_BAR);
    EXPECT_TRUE(IsWindowVisible(StatusBarWindow()));

    // Dragged by a place between its buttons, it floats.
    RECT last{};
    SendMessageW(toolbar, TB_GETITEMRECT, 8, reinterpret_cast<LPARAM>(&last));
    const LPARAM free = MAKELPARAM(last.right + 8, (last.top + last.bottom) / 2);
    SendMessageW(toolbar, WM_LBUTTONDOWN, MK_LBUTTON, free);
    SendMessageW(toolbar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(last.right + 8, 200));
    SendMessageW(toolbar, WM_LBUTTONUP, 0, MAKELPARAM(last.right + 8, 200));
    Pump();
    EXPECT_NE(GetParent(toolbar), frame);
    Command(ID_VIEW_TOOLBAR);
    EXPECT_FALSE(checked(ID_VIEW_TOOLBAR));
    Command(ID_VIEW_TOOLBAR);
    EXPECT_TRUE(IsWindowVisible(toolbar));
    // A double click on the floating window's caption docks it.
    SendMessageW(GetParent(toolbar), WM_NCLBUTTONDBLCLK, HTCAPTION, 0);
    EXPECT_EQ(GetParent(toolbar), frame);
}

}  // namespace
}  // namespace tavrin::test
