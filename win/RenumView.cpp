#include "win/RenumView.h"

#include <windowsx.h>

#include <algorithm>

#include "core/TypedPrefix.h"
#include "win/WindowClass.h"

namespace tavrin {

namespace {

const wchar_t kClassName[] = L"TavrinLineView";
constexpr UINT_PTR kDragTimer = 1;  // while a drag is held beyond the rows in sight

bool KeyDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

ListInput::Modifiers CurrentModifiers() { return {.shift = KeyDown(VK_SHIFT), .ctrl = KeyDown(VK_CONTROL)}; }

// Characters typed less than this far apart make one text to look for: the system list
// view's interval, which its documentation (the list view's WM_CHAR processing) gives as
// fixed at one second, not taken from a setting.
constexpr std::int64_t kTypingInterval = 1000;

// The Windows code page of the document's bytes, for the conversions to and from them.
UINT WindowsCodePage(CodePage cp) { return cp == CodePage::Utf8 ? CP_UTF8 : 932; }

// Whether a line starts with typed, in the document's code page (see TypedPrefix.h).
// Nothing where typed has no bytes in the code page.
ListInput::LineTest LineTestFor(std::u32string_view typed, CodePage cp) {
    const UINT codePage = WindowsCodePage(cp);
    std::wstring wide;
    for (const char32_t c : typed) {
        if (c >= 0x10000) {
            wide += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
            wide += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            wide += static_cast<wchar_t>(c);
        }
    }
    BOOL lost = FALSE;
    const bool utf8 = codePage == CP_UTF8;
    const int length = WideCharToMultiByte(codePage, utf8 ? 0 : WC_NO_BEST_FIT_CHARS, wide.data(),
                                           static_cast<int>(wide.size()), nullptr, 0, nullptr, utf8 ? nullptr : &lost);
    if (length <= 0 || lost) return {};
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, utf8 ? 0 : WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()),
                        bytes.data(), length, nullptr, utf8 ? nullptr : &lost);
    return [prefix = TypedPrefix(std::move(bytes), cp)](std::string_view line) { return prefix.StartsLine(line); };
}

}  // namespace

CRenumView::CRenumView(CRenumDoc& doc) : doc_(doc), m_input(doc.GetListCtrl()) {
    doc_.GetListCtrl().SetObserver(this);
}

CRenumView::~CRenumView() {
    doc_.GetListCtrl().SetObserver(nullptr);
    if (m_hWnd != nullptr) {
        SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, 0);
        DestroyWindow(m_hWnd);
    }
}

bool CRenumView::Create(HWND parent, UINT id) {
    WNDCLASSEXW windowClass{};
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = WindowProcOf<CRenumView>;
    windowClass.lpszClassName = kClassName;
    if (!RegisterWindowClass(windowClass)) return false;
    m_font = static_cast<HFONT>(GetStockObject(SYSTEM_FIXED_FONT));
    m_hWnd = CreateWindowExW(WS_EX_CLIENTEDGE, kClassName, L"",
                             WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP, 0, 0, 0, 0, parent,
                             reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), GetModuleHandleW(nullptr), this);
    if (m_hWnd == nullptr) return false;
    HDC dc = GetDC(m_hWnd);
    HGDIOBJ old = SelectObject(dc, m_font);
    TEXTMETRICW metrics{};
    if (GetTextMetricsW(dc, &metrics)) m_rowHeight = std::max<int>(metrics.tmHeight + metrics.tmExternalLeading, 1);
    SelectObject(dc, old);
    ReleaseDC(m_hWnd, dc);
    UpdateScrollBars();
    return true;
}

void CRenumView::KeepingRowsShown(const std::function<void()>& command) {
    m_input.KeepingScroll({.top = m_top, .left = m_left}, command);
}

void CRenumView::OnListChanged(const ListChange& change) {
    // First: the focus and the anchor follow what the commands did.
    m_input.OnListChanged(change);
    if (const auto scroll = m_input.ScrollAfter(change)) ScrollTo(scroll->top, scroll->left);
    if (change.ensureVisible >= 0) EnsureVisible(change.ensureVisible);
    if (m_hWnd != nullptr) InvalidateRect(m_hWnd, nullptr, FALSE);
    if (onListChanged) onListChanged();
}

int CRenumView::RowsInSight() const {
    RECT client{};
    if (m_hWnd != nullptr) GetClientRect(m_hWnd, &client);
    return std::max<int>((client.bottom - client.top) / m_rowHeight, 1);
}

void CRenumView::ScrollTo(int top, int left) {
    RECT client{};
    if (m_hWnd != nullptr) GetClientRect(m_hWnd, &client);
    m_top = std::clamp(top, 0, std::max(List().GetItemCount() - RowsInSight(), 0));
    m_input.SetPageRows(RowsInSight());
    m_left = std::clamp(left, 0, std::max<int>(kColumnWidth - (client.right - client.left), 0));
    UpdateScrollBars();
    if (m_hWnd != nullptr) InvalidateRect(m_hWnd, nullptr, FALSE);
}

void CRenumView::EnsureVisible(int row) {
    if (row < m_top)
        ScrollTo(row, m_left);
    else if (row >= m_top + RowsInSight())
        ScrollTo(row - RowsInSight() + 1, m_left);
}

void CRenumView::UpdateScrollBars() {
    if (m_hWnd == nullptr) return;
    RECT client{};
    GetClientRect(m_hWnd, &client);
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL, 0,
                    std::max(List().GetItemCount() - 1, 0), static_cast<UINT>(RowsInSight()), m_top, 0};
    SetScrollInfo(m_hWnd, SB_VERT, &info, TRUE);
    info = SCROLLINFO{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, kColumnWidth - 1,
                      static_cast<UINT>(client.right - client.left), m_left, 0};
    SetScrollInfo(m_hWnd, SB_HORZ, &info, TRUE);
}

void CRenumView::OnPaint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(m_hWnd, &paint);
    RECT client{};
    GetClientRect(m_hWnd, &client);
    HGDIOBJ oldFont = SelectObject(dc, m_font);
    const bool focused = GetFocus() == m_hWnd;
    const UINT codePage = WindowsCodePage(doc_.GetCodePage());
    const int count = List().GetItemCount();
    const int first = m_top + paint.rcPaint.top / m_rowHeight;
    const int last = std::min<int>(count - 1, m_top + (paint.rcPaint.bottom - 1) / m_rowHeight);
    const int right = std::min<int>(static_cast<int>(client.right), kColumnWidth - m_left);
    for (int row = first; row <= last; ++row) {
        const RECT cell{client.left, (row - m_top) * m_rowHeight, right, (row - m_top + 1) * m_rowHeight};
        // The selection shows while the view has the keyboard focus, as a list view's does.
        const bool selected = focused && List().GetItemState(row, LVIS_SELECTED) != 0;
        SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        const std::string_view text = List().GetItemText(row);
        m_rowText.resize(text.size());
        const int length = text.empty() ? 0
                                        : MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()),
                                                              m_rowText.data(), static_cast<int>(m_rowText.size()));
        ExtTextOutW(dc, cell.left + 2 - m_left, cell.top, ETO_OPAQUE | ETO_CLIPPED, &cell, m_rowText.data(),
                    static_cast<UINT>(length), nullptr);
        if (focused && List().GetItemState(row, LVIS_FOCUSED) != 0) DrawFocusRect(dc, &cell);
    }
    // Below the last line, and right of the column.
    HBRUSH background = GetSysColorBrush(COLOR_WINDOW);
    const RECT below{client.left, std::max(0, (count - m_top) * m_rowHeight), client.right, client.bottom};
    if (below.top < below.bottom) FillRect(dc, &below, background);
    const RECT beside{right, client.top, client.right, below.top};
    if (beside.left < beside.right && beside.top < beside.bottom) FillRect(dc, &beside, background);
    SelectObject(dc, oldFont);
    EndPaint(m_hWnd, &paint);
}

void CRenumView::OnKeyDown(WPARAM key) {
    using Key = ListInput::Key;
    Key move;
    switch (key) {
    case VK_UP: move = Key::Up; break;
    case VK_DOWN: move = Key::Down; break;
    case VK_PRIOR: move = Key::PageUp; break;
    case VK_NEXT: move = Key::PageDown; break;
    case VK_HOME: move = Key::Home; break;
    case VK_END: move = Key::End; break;
    case VK_SPACE: move = Key::Space; break;
    case VK_LEFT:
    case VK_RIGHT: ScrollTo(m_top, m_left + (key == VK_LEFT ? -16 : 16)); return;
    default: return;
    }
    m_input.KeyDown(move, CurrentModifiers());
}

void CRenumView::OnChar(wchar_t c) {
    // Controls, and Space, which selects (OnKeyDown), are no text to look for.
    if (c <= L' ' || c == 0x7F || KeyDown(VK_CONTROL) || KeyDown(VK_MENU)) return;
    char32_t typed = c;
    if (c >= 0xD800 && c <= 0xDBFF) {
        m_highSurrogate = c;
        return;
    }
    if (c >= 0xDC00 && c <= 0xDFFF) {
        if (m_highSurrogate == 0) return;
        typed = 0x10000 + ((static_cast<char32_t>(m_highSurrogate) - 0xD800) << 10) + (c - 0xDC00);
        m_highSurrogate = 0;
    }
    m_input.Type(typed, static_cast<std::int64_t>(GetTickCount64()), kTypingInterval,
                 [cp = doc_.GetCodePage()](std::u32string_view text) { return LineTestFor(text, cp); });
}

void CRenumView::DragOn() { m_input.Drag(m_input.DragRow(m_top, dragY_, m_rowHeight)); }

void CRenumView::OnScroll(int bar, WORD code) {
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(m_hWnd, bar, &info);
    const int line = bar == SB_VERT ? 1 : 16;
    const int page = std::max<int>(static_cast<int>(info.nPage) - (bar == SB_VERT ? 1 : 0), 1);
    int pos = info.nPos;
    switch (code) {
    case SB_LINEUP: pos -= line; break;
    case SB_LINEDOWN: pos += line; break;
    case SB_PAGEUP: pos -= page; break;
    case SB_PAGEDOWN: pos += page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: pos = info.nTrackPos; break;  // 32 bits, unlike the message's
    case SB_TOP: pos = 0; break;
    case SB_BOTTOM: pos = info.nMax; break;
    default: return;
    }
    if (bar == SB_VERT)
        ScrollTo(pos, m_left);
    else
        ScrollTo(m_top, pos);
}

LRESULT CRenumView::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: OnPaint(); return 0;
    case WM_ERASEBKGND: return 1;  // every pixel is painted
    case WM_SIZE: ScrollTo(m_top, m_left); return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: InvalidateRect(m_hWnd, nullptr, FALSE); return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_KEYDOWN: OnKeyDown(wParam); return 0;
    case WM_CHAR: OnChar(static_cast<wchar_t>(wParam)); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        SetFocus(m_hWnd);
        SetCapture(m_hWnd);
        m_input.Press(m_input.RowAt(m_top, GET_Y_LPARAM(lParam), m_rowHeight),
                      {.shift = (wParam & MK_SHIFT) != 0, .ctrl = (wParam & MK_CONTROL) != 0});
        return 0;
    case WM_MOUSEMOVE:
        if (GetCapture() == m_hWnd && (wParam & MK_LBUTTON) != 0) {
            dragY_ = GET_Y_LPARAM(lParam);
            DragOn();
            RECT client{};
            GetClientRect(m_hWnd, &client);
            // Held beyond the rows in sight, the drag goes on as the view scrolls.
            if (dragY_ < 0 || dragY_ >= client.bottom)
                SetTimer(m_hWnd, kDragTimer, ListInput::kDragRepeatMs, nullptr);
            else
                KillTimer(m_hWnd, kDragTimer);
        }
        return 0;
    case WM_TIMER:
        if (wParam == kDragTimer) DragOn();
        return 0;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        KillTimer(m_hWnd, kDragTimer);
        m_input.Release();
        if (message == WM_LBUTTONUP && GetCapture() == m_hWnd) ReleaseCapture();
        return 0;
    case WM_MOUSEWHEEL: {
        const int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
        ScrollTo(m_top - 3 * notches, m_left);
        return 0;
    }
    case WM_VSCROLL: OnScroll(SB_VERT, LOWORD(wParam)); return 0;
    case WM_HSCROLL: OnScroll(SB_HORZ, LOWORD(wParam)); return 0;
    }
    return DefWindowProcW(m_hWnd, message, wParam, lParam);
}

}  // namespace tavrin
