#include "win32/MainFrame.h"

#include <commctrl.h>

#include <utility>

#include "editor/Caption.h"
#include "editor/LineCounts.h"
#include "editor/RecentFileMenu.h"
#include "res/resource.h"
#include "win32/LongWork.h"
#include "win32/ToolBarRegistry.h"
#include "win32/WinText.h"
#include "win32/WindowClass.h"

namespace tavrin {

namespace {

const wchar_t kClassName[] = L"TavrinMainFrame";
constexpr UINT kViewId = 59648;  // AFX_IDW_PANE_FIRST: the one view in the client area
constexpr UINT kActivatedMessage = WM_APP + 1;
// The bars' child window ids are the ids of the View commands that show and hide them.
constexpr UINT kToolBarId = ID_VIEW_TOOLBAR;
constexpr UINT kStatusBarId = ID_VIEW_STATUS_BAR;

// The string of a system-menu command's prompt: the ids follow the commands' order.
UINT SystemCommandPrompt(UINT command) { return AFX_IDS_SCSIZE + ((command & 0xFFF0) - SC_SIZE) / 16; }

// The File menu and the place of its recent-file items.
bool FindRecentItems(HMENU menu, HMENU& file, int& first) {
    file = GetSubMenu(menu, 0);
    const int count = file != nullptr ? GetMenuItemCount(file) : 0;
    for (int i = 0; i < count; ++i) {
        const UINT id = GetMenuItemID(file, i);
        if (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_FILE9) {
            first = i;
            return true;
        }
    }
    return false;
}

}  // namespace

CMainFrame::~CMainFrame() {
    if (window_ != nullptr) DestroyWindow(window_);
    if (accelerators_ != nullptr) DestroyAcceleratorTable(accelerators_);
}

bool CMainFrame::Create() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.lpfnWndProc = WindowProcOf<CMainFrame>;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDR_MAINFRAME));
    windowClass.hIconSm = static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR));
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = kClassName;
    if (!RegisterWindowClass(windowClass)) return false;
    frameTitle_ = FrameTitle(ResourceStrings().String(IDR_MAINFRAME));
    HMENU menu = LoadMenuW(instance, MAKEINTRESOURCEW(IDR_MAINFRAME));
    accelerators_ = LoadAcceleratorsW(instance, MAKEINTRESOURCEW(IDR_MAINFRAME));
    if (menu == nullptr || accelerators_ == nullptr) {
        if (menu != nullptr) DestroyMenu(menu);
        return false;
    }
    window_ = CreateWindowExW(0, kClassName, WidePath(frameTitle_).c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, menu, instance, this);
    return window_ != nullptr;
}

bool CMainFrame::OnCreate() {
    if (!view_.Create(window_, kViewId)) return false;
    if (!toolBar_.Create(window_, kToolBarId, ResourceString(IDS_TOOLBAR_CAPTION)) ||
        !toolBar_.LoadToolBar(IDR_MAINFRAME))
        return false;
    statusBar_ = CreateWindowExW(0, STATUSCLASSNAMEW, nullptr, WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0,
                                     0, window_, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kStatusBarId)),
                                     GetModuleHandleW(nullptr), nullptr);
    if (statusBar_ == nullptr) return false;
    linesPattern_ = ResourceStrings().String(ID_INDICATOR_LINES);
    MeasureLinesPane(GetDpiForWindow(window_));
    const int panes[] = {0, -1};  // placed by RecalcLayout
    SendMessageW(statusBar_, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(panes));
    view_.onListChanged = [this] { ShowLineCounts(); };
    ShowLineCounts();
    HMENU file = nullptr;
    int first = 0;
    if (FindRecentItems(GetMenu(window_), file, first)) {
        wchar_t text[256] = L"";
        GetMenuStringW(file, static_cast<UINT>(first), text, 256, MF_BYPOSITION);
        recentPlaceholder_ = text;
    }
    ShowIdle();
    if (const std::optional<ToolBarPlace> place = LoadToolBarPlace()) toolBar_.Restore(*place);
    toolBar_.onPlaceChanged = [this] { SaveToolBarPlace(toolBar_.Place()); };
    SetFocus(view_.GetSafeHwnd());
    return true;
}

bool CMainFrame::TranslateKeys(MSG& message) {
    const bool translated = window_ != nullptr && TranslateAcceleratorW(window_, accelerators_, &message) != 0;
    if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN)
        altTookShortcut_ = translated && message.message == WM_SYSKEYDOWN;
    return translated;
}

void CMainFrame::SetDocumentTitle(const std::string& title, bool modified) {
    SetWindowTextW(window_, WidePath(Caption(title, modified ? kModifiedMark : "", frameTitle_)).c_str());
}

void CMainFrame::SetRecentFiles(const std::vector<std::string>& paths) {
    HMENU file = nullptr;
    int first = 0;
    if (!FindRecentItems(GetMenu(window_), file, first)) return;
    while (first < GetMenuItemCount(file)) {
        const UINT id = GetMenuItemID(file, first);
        if (id < ID_FILE_MRU_FILE1 || id > ID_FILE_MRU_FILE9) break;
        DeleteMenu(file, static_cast<UINT>(first), MF_BYPOSITION);
    }
    if (paths.empty()) {
        InsertMenuW(file, static_cast<UINT>(first), MF_BYPOSITION | MF_STRING | MF_GRAYED, ID_FILE_MRU_FILE1,
                    recentPlaceholder_.c_str());
        return;
    }
    for (std::size_t i = 0; i < paths.size() && i < 9; ++i) {
        const std::wstring text = WidePath(RecentFileMenuText(static_cast<int>(i), paths[i]));
        InsertMenuW(file, static_cast<UINT>(first + static_cast<int>(i)), MF_BYPOSITION | MF_STRING,
                    ID_FILE_MRU_FILE1 + i, text.c_str());
    }
}

void CMainFrame::SetStatus(const std::wstring& text) {
    SendMessageW(statusBar_, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void CMainFrame::ShowLineCounts() {
    // Both counts are the list's own: a keystroke costs the same at any number of lines.
    const CListCtrl& list = doc_.GetListCtrl();
    const std::wstring text = WidePath(LineCountsText(linesPattern_, list.GetSelectedCount(), list.GetItemCount()));
    SendMessageW(statusBar_, SB_SETTEXTW, 1, reinterpret_cast<LPARAM>(text.c_str()));
}

void CMainFrame::MeasureLinesPane(UINT dpi) {
    // As wide as counts of a billion lines need.
    const std::wstring widest = WidePath(LineCountsText(linesPattern_, 999999999, 999999999));
    HDC dc = GetDC(statusBar_);
    const HGDIOBJ font = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(statusBar_, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, widest.c_str(), static_cast<int>(widest.size()), &size);
    SelectObject(dc, font);
    ReleaseDC(statusBar_, dc);
    linesWidth_ = size.cx + 2 * GetSystemMetricsForDpi(SM_CXVSCROLL, dpi);  // room for the borders and the grip
}

void CMainFrame::OnDpiChanged(UINT dpi, const RECT& suggested) {
    view_.SetDpi(dpi);
    toolBar_.SetDpi(dpi);
    MeasureLinesPane(dpi);
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    RecalcLayout();
}

void CMainFrame::ShowIdle() { SetStatus(ResourceString(AFX_IDS_IDLEMESSAGE)); }

void CMainFrame::OnViewToolBar() { toolBar_.Show(!toolBar_.IsVisible()); }

void CMainFrame::OnViewStatusBar() {
    ShowWindow(statusBar_, IsWindowVisible(statusBar_) ? SW_HIDE : SW_SHOWNA);
    RecalcLayout();
}

void CMainFrame::RecalcLayout() {
    RECT client{};
    GetClientRect(window_, &client);
    if (IsWindowVisible(statusBar_)) {
        const int panes[] = {std::max(static_cast<int>(client.right) - linesWidth_, 0), -1};
        SendMessageW(statusBar_, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(panes));
        SendMessageW(statusBar_, WM_SIZE, 0, 0);
        RECT status{};
        GetWindowRect(statusBar_, &status);
        client.bottom = std::max(client.top, client.bottom - (status.bottom - status.top));
    }
    // The status bar keeps the bottom edge; the toolbar docks inside what is left.
    toolBar_.Layout(client);
    MoveWindow(view_.GetSafeHwnd(), client.left, client.top, client.right - client.left, client.bottom - client.top,
               TRUE);
}

void CMainFrame::OnCommand(UINT id) {
    if (id == ID_VIEW_TOOLBAR) {
        OnViewToolBar();
    } else if (id == ID_VIEW_STATUS_BAR) {
        OnViewStatusBar();
    } else {
        target_.OnCommand(id);
    }
}

void CMainFrame::OnInitMenuPopup(HMENU popup) {
    for (int i = 0; i < GetMenuItemCount(popup); ++i) {
        const UINT id = GetMenuItemID(popup, i);
        // Separators, pop-ups and the recent files' placeholder keep their state.
        if (id == 0 || id == static_cast<UINT>(-1) || (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_FILE9)) continue;
        EnableMenuItem(popup, static_cast<UINT>(i), MF_BYPOSITION | (target_.CommandEnabled(id) ? MF_ENABLED : MF_GRAYED));
    }
    const auto check = [popup](UINT id, bool on) { CheckMenuItem(popup, id, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED)); };
    check(ID_VIEW_TOOLBAR, toolBar_.IsVisible());
    check(ID_VIEW_STATUS_BAR, IsWindowVisible(statusBar_) != FALSE);
}

void CMainFrame::OnMenuSelect(UINT item, UINT flags, HMENU menu) {
    if (flags == 0xFFFF && menu == nullptr) {
        ShowIdle();  // the menu closed
    } else if ((flags & (MF_POPUP | MF_SEPARATOR)) != 0 || item == 0) {
        SetStatus(L"");
    } else if ((flags & MF_SYSMENU) != 0) {
        SetStatus(ResourceString(SystemCommandPrompt(item)));
    } else {
        SetStatus(CommandPrompt(item));
    }
}

LRESULT CMainFrame::OnNotify(NMHDR& header) {
    if (header.code == TTN_GETDISPINFOW) {
        auto& info = reinterpret_cast<NMTTDISPINFOW&>(header);
        tooltip_ = CommandTooltip(static_cast<UINT>(header.idFrom));
        info.lpszText = tooltip_.data();
        return 0;
    }
    if (header.code == TBN_HOTITEMCHANGE && header.hwndFrom == toolBar_.GetSafeHwnd()) {
        const auto& hot = reinterpret_cast<NMTBHOTITEM&>(header);
        if ((hot.dwFlags & HICF_LEAVING) != 0)
            ShowIdle();
        else
            SetStatus(CommandPrompt(static_cast<UINT>(hot.idNew)));
    }
    return 0;
}

LRESULT CMainFrame::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: return OnCreate() ? 0 : -1;
    case WM_SIZE: RecalcLayout(); return 0;
    case WM_DPICHANGED: OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam)); return 0;
    case WM_SETFOCUS: SetFocus(view_.GetSafeHwnd()); return 0;
    case WM_SETCURSOR:
        if (!LongWorkRunning()) break;
        SetCursor(LoadCursorW(nullptr, IDC_WAIT));
        return TRUE;
    case WM_ACTIVATEAPP:
        // Posted: a question it may ask is not to stand inside the activation.
        if (wParam) PostMessageW(window_, kActivatedMessage, 0, 0);
        return 0;
    case kActivatedMessage: target_.OnActivated(); return 0;
    case WM_COMMAND:
        // While a file is read or written, nothing may change the lines or end the
        // program: a floating toolbar is no child of the disabled frame.
        if (!LongWorkRunning()) OnCommand(LOWORD(wParam));
        return 0;
    case WM_NOTIFY: return OnNotify(*reinterpret_cast<NMHDR*>(lParam));
    case WM_INITMENUPOPUP: OnInitMenuPopup(reinterpret_cast<HMENU>(wParam)); return 0;
    case WM_MENUSELECT: OnMenuSelect(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam)); return 0;
    case WM_CLOSE:
        if (!LongWorkRunning() && target_.CanClose()) DestroyWindow(window_);
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_SYSCOMMAND:
        // Alt released opens the menu bar only where it was pressed alone, as Windows
        // has it; Wine's window procedure does not see the key an accelerator took.
        if ((wParam & 0xFFF0) == SC_KEYMENU && lParam == 0 && std::exchange(altTookShortcut_, false)) return 0;
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace tavrin
