#include "win/MainFrame.h"

#include <commctrl.h>

#include "app/Caption.h"
#include "app/LineCounts.h"
#include "app/RecentFileMenu.h"
#include "res/resource.h"
#include "win/LongWork.h"
#include "win/WinText.h"
#include "win/WindowClass.h"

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
    if (m_hWnd != nullptr) DestroyWindow(m_hWnd);
    if (m_hAccel != nullptr) DestroyAcceleratorTable(m_hAccel);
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
    m_hAccel = LoadAcceleratorsW(instance, MAKEINTRESOURCEW(IDR_MAINFRAME));
    if (menu == nullptr || m_hAccel == nullptr) {
        if (menu != nullptr) DestroyMenu(menu);
        return false;
    }
    m_hWnd = CreateWindowExW(0, kClassName, WidePath(frameTitle_).c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, menu, instance, this);
    return m_hWnd != nullptr;
}

bool CMainFrame::OnCreate() {
    if (!m_wndView.Create(m_hWnd, kViewId)) return false;
    if (!m_wndToolBar.Create(m_hWnd, kToolBarId) || !m_wndToolBar.LoadToolBar(IDR_MAINFRAME)) return false;
    m_wndStatusBar = CreateWindowExW(0, STATUSCLASSNAMEW, nullptr, WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0,
                                     0, m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kStatusBarId)),
                                     GetModuleHandleW(nullptr), nullptr);
    if (m_wndStatusBar == nullptr) return false;
    // The line count pane is as wide as counts of a billion lines need.
    m_linesPattern = ResourceStrings().String(ID_INDICATOR_LINES);
    const std::wstring widest = WidePath(LineCountsText(m_linesPattern, 999999999, 999999999));
    HDC dc = GetDC(m_wndStatusBar);
    const HGDIOBJ font = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(m_wndStatusBar, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, widest.c_str(), static_cast<int>(widest.size()), &size);
    SelectObject(dc, font);
    ReleaseDC(m_wndStatusBar, dc);
    m_linesWidth = size.cx + 2 * GetSystemMetrics(SM_CXVSCROLL);  // room for the borders and the grip
    const int panes[] = {0, -1};  // placed by RecalcLayout
    SendMessageW(m_wndStatusBar, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(panes));
    m_wndView.onListChanged = [this] { ShowLineCounts(); };
    ShowLineCounts();
    HMENU file = nullptr;
    int first = 0;
    if (FindRecentItems(GetMenu(m_hWnd), file, first)) {
        wchar_t text[256] = L"";
        GetMenuStringW(file, static_cast<UINT>(first), text, 256, MF_BYPOSITION);
        m_recentPlaceholder = text;
    }
    ShowIdle();
    SetFocus(m_wndView.GetSafeHwnd());
    return true;
}

bool CMainFrame::TranslateKeys(MSG& message) {
    return m_hWnd != nullptr && TranslateAcceleratorW(m_hWnd, m_hAccel, &message) != 0;
}

void CMainFrame::SetDocumentTitle(const std::string& title, bool modified) {
    SetWindowTextW(m_hWnd, WidePath(Caption(title, modified ? kModifiedMark : "", frameTitle_)).c_str());
}

void CMainFrame::SetRecentFiles(const std::vector<std::string>& paths) {
    HMENU file = nullptr;
    int first = 0;
    if (!FindRecentItems(GetMenu(m_hWnd), file, first)) return;
    while (first < GetMenuItemCount(file)) {
        const UINT id = GetMenuItemID(file, first);
        if (id < ID_FILE_MRU_FILE1 || id > ID_FILE_MRU_FILE9) break;
        DeleteMenu(file, static_cast<UINT>(first), MF_BYPOSITION);
    }
    if (paths.empty()) {
        InsertMenuW(file, static_cast<UINT>(first), MF_BYPOSITION | MF_STRING | MF_GRAYED, ID_FILE_MRU_FILE1,
                    m_recentPlaceholder.c_str());
        return;
    }
    for (std::size_t i = 0; i < paths.size() && i < 9; ++i) {
        const std::wstring text = WidePath(RecentFileMenuText(static_cast<int>(i), paths[i]));
        InsertMenuW(file, static_cast<UINT>(first + static_cast<int>(i)), MF_BYPOSITION | MF_STRING,
                    ID_FILE_MRU_FILE1 + i, text.c_str());
    }
}

std::wstring CMainFrame::StatusText(int pane) const {
    const LRESULT length = SendMessageW(m_wndStatusBar, SB_GETTEXTLENGTHW, static_cast<WPARAM>(pane), 0);
    std::wstring text(LOWORD(length) + 1u, L'\0');
    SendMessageW(m_wndStatusBar, SB_GETTEXTW, static_cast<WPARAM>(pane), reinterpret_cast<LPARAM>(text.data()));
    text.resize(LOWORD(length));
    return text;
}

void CMainFrame::SetStatus(const std::wstring& text) {
    SendMessageW(m_wndStatusBar, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void CMainFrame::ShowLineCounts() {
    // Both counts are the list's own: a keystroke costs the same at any number of lines.
    const CListCtrl& list = doc_.GetListCtrl();
    const std::wstring text = WidePath(LineCountsText(m_linesPattern, list.GetSelectedCount(), list.GetItemCount()));
    SendMessageW(m_wndStatusBar, SB_SETTEXTW, 1, reinterpret_cast<LPARAM>(text.c_str()));
}

void CMainFrame::ShowIdle() { SetStatus(ResourceString(AFX_IDS_IDLEMESSAGE)); }

void CMainFrame::OnViewToolBar() { m_wndToolBar.Show(!m_wndToolBar.IsVisible()); }

void CMainFrame::OnViewStatusBar() {
    ShowWindow(m_wndStatusBar, IsWindowVisible(m_wndStatusBar) ? SW_HIDE : SW_SHOWNA);
    RecalcLayout();
}

void CMainFrame::RecalcLayout() {
    RECT client{};
    GetClientRect(m_hWnd, &client);
    m_wndToolBar.Layout(client.right);
    int bottom = client.bottom;
    if (IsWindowVisible(m_wndStatusBar)) {
        const int panes[] = {std::max(static_cast<int>(client.right) - m_linesWidth, 0), -1};
        SendMessageW(m_wndStatusBar, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(panes));
        SendMessageW(m_wndStatusBar, WM_SIZE, 0, 0);
        RECT status{};
        GetWindowRect(m_wndStatusBar, &status);
        bottom -= status.bottom - status.top;
    }
    const int top = m_wndToolBar.DockedHeight();
    MoveWindow(m_wndView.GetSafeHwnd(), 0, top, client.right, std::max(bottom - top, 0), TRUE);
}

void CMainFrame::OnCommand(UINT id) {
    if (id == ID_VIEW_TOOLBAR) {
        OnViewToolBar();
    } else if (id == ID_VIEW_STATUS_BAR) {
        OnViewStatusBar();
    } else {
        m_target.OnCommand(id);
    }
}

void CMainFrame::OnInitMenuPopup(HMENU popup) {
    for (int i = 0; i < GetMenuItemCount(popup); ++i) {
        const UINT id = GetMenuItemID(popup, i);
        // Separators, pop-ups and the recent files' placeholder keep their state.
        if (id == 0 || id == static_cast<UINT>(-1) || (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_FILE9)) continue;
        EnableMenuItem(popup, static_cast<UINT>(i), MF_BYPOSITION | (m_target.CommandEnabled(id) ? MF_ENABLED : MF_GRAYED));
    }
    const auto check = [popup](UINT id, bool on) { CheckMenuItem(popup, id, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED)); };
    check(ID_VIEW_TOOLBAR, m_wndToolBar.IsVisible());
    check(ID_VIEW_STATUS_BAR, IsWindowVisible(m_wndStatusBar) != FALSE);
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
        m_tooltip = CommandTooltip(static_cast<UINT>(header.idFrom));
        info.lpszText = m_tooltip.data();
        return 0;
    }
    if (header.code == TBN_HOTITEMCHANGE && header.hwndFrom == m_wndToolBar.GetSafeHwnd()) {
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
    case WM_SETFOCUS: SetFocus(m_wndView.GetSafeHwnd()); return 0;
    case WM_SETCURSOR:
        if (!LongWorkRunning()) break;
        SetCursor(LoadCursorW(nullptr, IDC_WAIT));
        return TRUE;
    case WM_ACTIVATEAPP:
        // Posted: a question it may ask is not to stand inside the activation.
        if (wParam) PostMessageW(m_hWnd, kActivatedMessage, 0, 0);
        return 0;
    case kActivatedMessage: m_target.OnActivated(); return 0;
    case WM_COMMAND:
        // While a file is read or written, nothing may change the lines or end the
        // program: a floating toolbar is no child of the disabled frame.
        if (!LongWorkRunning()) OnCommand(LOWORD(wParam));
        return 0;
    case WM_NOTIFY: return OnNotify(*reinterpret_cast<NMHDR*>(lParam));
    case WM_INITMENUPOPUP: OnInitMenuPopup(reinterpret_cast<HMENU>(wParam)); return 0;
    case WM_MENUSELECT: OnMenuSelect(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam)); return 0;
    case WM_CLOSE:
        if (!LongWorkRunning() && m_target.CanClose()) DestroyWindow(m_hWnd);
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    }
    return DefWindowProcW(m_hWnd, message, wParam, lParam);
}

}  // namespace tavrin
