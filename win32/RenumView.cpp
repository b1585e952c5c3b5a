/*
 * Paints the document's lines row by row and turns keys, characters, mouse and scroll messages
 * into calls of input_ and ScrollTo. Selection and focus are read from the list and not kept here:
 * the list reports a change through OnListChanged, which scrolls, repaints and tells the
 * accessible object and the owner. The scroll position, top_ in rows and left_ in pixels, is set
 * by ScrollTo alone, which holds it in range and keeps the scroll bars in step. Create makes the
 * window, then the accessible object, then the font through SetDpi, and succeeds only with a font.
 */
#include "win32/RenumView.h"

#include <windowsx.h>

#include <algorithm>

#include "core/TypedPrefix.h"
#include "res/resource.h"
#include "win32/WinText.h"
#include "win32/WindowClass.h"

namespace tavrin {

namespace {

const wchar_t kClassName[] = L"TavrinLineView";
constexpr UINT_PTR kDragTimer = 1;  // while a drag is held beyond the rows in sight
constexpr int kWheelRows = 3;       // rows a notch of the wheel scrolls, as the system's list view
// WHEEL_DELTA is 120, so 40 units make a row.
constexpr int kWheelUnitsPerRow = WHEEL_DELTA / kWheelRows;

// The high bit tells that the key is down; the low bit is the toggle state and is masked off.
bool KeyDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

ListInput::Modifiers CurrentModifiers() { return {.shift = KeyDown(VK_SHIFT), .ctrl = KeyDown(VK_CONTROL)}; }

// Characters typed less than this far apart make one text to look for: the system list
// view's interval, which its documentation (the list view's WM_CHAR processing) gives as
// fixed at one second, not taken from a setting.
constexpr std::int64_t kTypingInterval = 1000;

// Whether a line starts with typed, in the document's code page (see TypedPrefix.h).
// Nothing where typed has no bytes in the code page.
ListInput::LineTest LineTestFor(std::u32string_view typed, CodePage cp) {
    // A char32_t above 0xFFFF takes two wide characters. U+1F600 less 0x10000 is 0xF600: its upper
    // ten bits, 0x3D, give 0xD83D, and its lower ten, 0x200, give 0xDE00.
    std::wstring wide;
    for (const char32_t c : typed) {
        if (c >= 0x10000) {
            wide += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
            wide += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            wide += static_cast<wchar_t>(c);
        }
    }
    std::optional<std::string> bytes = BytesInCodePage(wide, cp);
    if (!bytes || bytes->empty()) return {};
    // The test owns its prefix by move, so it stays usable after the view typed has gone.
    return [prefix = TypedPrefix(std::move(*bytes), cp)](std::string_view line) { return prefix.StartsLine(line); };
}

// The system's fixed font is made for the system's DPI: a window on a monitor of
// another DPI gets it scaled.
HFONT FixedFontFor(UINT dpi) {
    // The stock font is only read for its measures and is not deleted; the font returned belongs
    // to the caller. With a system DPI of 96, a height of 16 becomes 24 for a window at 144.
    LOGFONTW font{};
    GetObjectW(GetStockObject(SYSTEM_FIXED_FONT), sizeof font, &font);
    const int systemDpi = static_cast<int>(GetDpiForSystem());
    font.lfHeight = MulDiv(font.lfHeight, static_cast<int>(dpi), systemDpi);
    font.lfWidth = MulDiv(font.lfWidth, static_cast<int>(dpi), systemDpi);
    return CreateFontIndirectW(&font);
}

}  // namespace

CRenumView::CRenumView(CRenumDoc& doc) : doc_(doc), input_(doc.GetListCtrl()) {
    doc_.GetListCtrl().SetObserver(this);
}

// The observer goes first, so that no list change reaches a view being taken down. The accessible
// object goes while its window still exists, and the user data is cleared before DestroyWindow,
// which sends messages to the window procedure as it runs. The font is deleted last, when no
// window can paint with it.
CRenumView::~CRenumView() {
    doc_.GetListCtrl().SetObserver(nullptr);
    accessible_.reset();
    if (window_ != nullptr) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    if (font_ != nullptr) DeleteObject(font_);
}

bool CRenumView::Create(HWND parent, UINT id) {
    WNDCLASSEXW windowClass{};
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = WindowProcOf<CRenumView>;
    windowClass.lpszClassName = kClassName;
    if (!RegisterWindowClass(windowClass)) return false;
    // The window starts with no size; the WM_SIZE that gives it one brings ScrollTo and with it
    // the page size and scroll bars.
    window_ = CreateWindowExW(WS_EX_CLIENTEDGE, kClassName, ResourceString(IDS_LINE_VIEW_NAME).c_str(),
                             WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP, 0, 0, 0, 0, parent,
                             reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), GetModuleHandleW(nullptr), this);
    if (window_ == nullptr) return false;
    accessible_.emplace(window_, static_cast<const LineRows&>(*this));
    SetDpi(GetDpiForWindow(window_));
    return font_ != nullptr;
}

void CRenumView::SetDpi(UINT dpi) {
    HFONT font = FixedFontFor(dpi);
    // A failure keeps the font and measures in use. On the first call there are none to keep, so
    // font_ stays null and Create returns false.
    if (font == nullptr) return;
    if (font_ != nullptr) DeleteObject(font_);
    font_ = font;
    HDC dc = GetDC(window_);
    HGDIOBJ old = SelectObject(dc, font_);
    TEXTMETRICW metrics{};
    // Never below 1, because RowsInSight and OnPaint divide by it.
    if (GetTextMetricsW(dc, &metrics)) rowHeight_ = std::max<int>(metrics.tmHeight + metrics.tmExternalLeading, 1);
    SelectObject(dc, old);
    ReleaseDC(window_, dc);
    columnWidth_ = MulDiv(kColumnWidth, static_cast<int>(dpi), 96);
    // The same position again, but the new row height and column width change its limits, the page
    // size and the scroll bars.
    ScrollTo(top_, left_);
}

void CRenumView::KeepingRowsShown(const std::function<void()>& command) {
    // Hands over the position held before the command runs. A change the command makes reaches
    // OnListChanged, which asks ScrollAfter where the view is to be.
    input_.KeepingScroll({.top = top_, .left = left_}, command);
}

void CRenumView::OnListChanged(const ListChange& change) {
    // First: the focus and the anchor follow what the commands did.
    input_.OnListChanged(change);
    if (const auto scroll = input_.ScrollAfter(change)) ScrollTo(scroll->top, scroll->left);
    // A negative row asks for nothing. This comes after the scroll above, so a row that must be
    // seen wins over a position to be kept.
    if (change.ensureVisible >= 0) EnsureVisible(change.ensureVisible);
    if (window_ != nullptr) InvalidateRect(window_, nullptr, FALSE);
    // The accessible object and the owner are told last, when the scroll position already fits the
    // changed list.
    if (accessible_) accessible_->OnRowsChanged(change.structure);
    if (onListChanged) onListChanged();
}

// A row cut off at the bottom does not count: 330 pixels with rows of 16 give 20. Without a window
// the rectangle is empty and the answer is 1.
int CRenumView::RowsInSight() const {
    RECT client{};
    if (window_ != nullptr) GetClientRect(window_, &client);
    return std::max<int>((client.bottom - client.top) / rowHeight_, 1);
}

void CRenumView::ScrollTo(int top, int left) {
    RECT client{};
    if (window_ != nullptr) GetClientRect(window_, &client);
    // The last page stays full: with 100 lines and 20 rows in sight, top goes no higher than 80.
    // With fewer lines than rows the limit is 0, so callers may pass positions beyond either end.
    top_ = std::clamp(top, 0, std::max(List().GetItemCount() - RowsInSight(), 0));
    // Done at each scroll, and so after each resize, so that input_ pages by the rows now in
    // sight.
    input_.SetPageRows(RowsInSight());
    left_ = std::clamp(left, 0, std::max<int>(columnWidth_ - (client.right - client.left), 0));
    UpdateScrollBars();
    if (window_ != nullptr) InvalidateRect(window_, nullptr, FALSE);
}

void CRenumView::ShowNearMiddle(int row) {
    // TopCentring is given only the row, so the page size is brought up to date first. ScrollTo
    // then limits its answer, and a row near either end is shown off the middle.
    input_.SetPageRows(RowsInSight());
    ScrollTo(input_.TopCentring(row), left_);
}

// Scrolls by the least that brings the row in whole. With top_ 10 and 20 rows in sight, row 35
// gives top 16, so rows 16 to 35 show; a row already among them moves nothing.
void CRenumView::EnsureVisible(int row) {
    if (row < top_)
        ScrollTo(row, left_);
    else if (row >= top_ + RowsInSight())
        ScrollTo(row - RowsInSight() + 1, left_);
}

void CRenumView::UpdateScrollBars() {
    if (window_ == nullptr) return;
    RECT client{};
    GetClientRect(window_, &client);
    // The range ends at the last line and not at the last top row, since Windows takes the page
    // off itself: range 0 to 99 with a page of 20 lets the thumb reach 80, the same limit as in
    // ScrollTo. SIF_DISABLENOSCROLL greys the bar instead of hiding it when all lines fit.
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL, 0,
                    std::max(List().GetItemCount() - 1, 0), static_cast<UINT>(RowsInSight()), top_, 0};
    SetScrollInfo(window_, SB_VERT, &info, TRUE);
    // Without SIF_DISABLENOSCROLL this bar disappears when the whole column fits the window.
    info = SCROLLINFO{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, columnWidth_ - 1,
                      static_cast<UINT>(client.right - client.left), left_, 0};
    SetScrollInfo(window_, SB_HORZ, &info, TRUE);
}

void CRenumView::DecodeRow(int row, std::wstring& text) const {
    const std::string_view bytes = List().GetItemText(row);
    // Room for one wide character per byte; the second resize cuts it to what the conversion
    // wrote. An empty row skips the call, which fails for a length of 0, and a failed conversion
    // leaves the text empty.
    text.resize(bytes.size());
    const int length = bytes.empty() ? 0
                                     : MultiByteToWideChar(WindowsCodePage(doc_.GetCodePage()), 0, bytes.data(),
                                                           static_cast<int>(bytes.size()), text.data(),
                                                           static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(length));
}

std::wstring CRenumView::RowText(int row) const {
    std::wstring text;
    DecodeRow(row, text);
    return text;
}

// In client pixels, and not limited to the window: a row above top_ gets a negative y.
RECT CRenumView::RowRect(int row) const {
    const int y = (row - top_) * rowHeight_;
    return {-left_, y, kColumnWidth - left_, y + rowHeight_};
}

void CRenumView::OnPaint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window_, &paint);
    RECT client{};
    GetClientRect(window_, &client);
    HGDIOBJ oldFont = SelectObject(dc, font_);
    const bool focused = GetFocus() == window_;
    const int count = List().GetItemCount();
    // Only rows touching the area to repaint are drawn. With top_ 10, rows of 16 and an area from
    // 40 to 80, first is 12 and last is 14; bottom is exclusive, so 1 comes off before the
    // division, or row 15 would be drawn too.
    const int first = top_ + paint.rcPaint.top / rowHeight_;
    const int last = std::min<int>(count - 1, top_ + (paint.rcPaint.bottom - 1) / rowHeight_);
    // The column's right edge, or the window's where the column runs on beyond it.
    const int right = std::min<int>(static_cast<int>(client.right), columnWidth_ - left_);
    for (int row = first; row <= last; ++row) {
        const RECT cell{client.left, (row - top_) * rowHeight_, right, (row - top_ + 1) * rowHeight_};
        // The selection shows while the view has the keyboard focus, as a list view's does.
        const bool selected = focused && List().GetItemState(row, LVIS_SELECTED) != 0;
        SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        DecodeRow(row, rowText_);
        // ETO_OPAQUE fills the cell with the background colour in the same call that draws the
        // text, so the row needs no erasing and does not flicker. The text starts 2 pixels inside
        // the column and moves left with the scroll.
        ExtTextOutW(dc, cell.left + 2 - left_, cell.top, ETO_OPAQUE | ETO_CLIPPED, &cell, rowText_.data(),
                    static_cast<UINT>(rowText_.size()), nullptr);
        if (focused && List().GetItemState(row, LVIS_FOCUSED) != 0) DrawFocusRect(dc, &cell);
    }
    // Below the last line, and right of the column.
    HBRUSH background = GetSysColorBrush(COLOR_WINDOW);
    // Starts where the last line ends. When the lines reach past the window its top lies beyond
    // its bottom and nothing is filled.
    const RECT below{client.left, std::max(0, (count - top_) * rowHeight_), client.right, client.bottom};
    if (below.top < below.bottom) FillRect(dc, &below, background);
    const RECT beside{right, client.top, client.right, below.top};
    if (beside.left < beside.right && beside.top < beside.bottom) FillRect(dc, &beside, background);
    // The font goes back out of the DC before EndPaint, as a font selected in a DC cannot be
    // deleted.
    SelectObject(dc, oldFont);
    EndPaint(window_, &paint);
}

void CRenumView::OnKeyDown(WPARAM key) {
    using Key = ListInput::Key;
    // Set by every case that leaves the switch by break; the others return before it is read.
    Key move;
    switch (key) {
    case VK_UP: move = Key::Up; break;
    case VK_DOWN: move = Key::Down; break;
    case VK_PRIOR: move = Key::PageUp; break;
    case VK_NEXT: move = Key::PageDown; break;
    case VK_HOME: move = Key::Home; break;
    case VK_END: move = Key::End; break;
    case VK_SPACE:
        // Space without Ctrl comes as a character (OnChar): a blank in a text, or the key.
        if (!KeyDown(VK_CONTROL)) return;
        move = Key::Space;
        break;
    case VK_LEFT:
    // Scrolls sideways by 16 pixels, as a click on the bar's arrow does, and leaves the focus
    // alone. ScrollTo stops it at the edges.
    case VK_RIGHT: ScrollTo(top_, left_ + (key == VK_LEFT ? -16 : 16)); return;
    default: return;
    }
    input_.KeyDown(move, CurrentModifiers());
}

void CRenumView::OnChar(wchar_t c) {
    // Controls, and Ctrl+Space, which flips a line (OnKeyDown), are no text to look for.
    if (c < L' ' || c == 0x7F || KeyDown(VK_CONTROL) || KeyDown(VK_MENU)) return;
    char32_t typed = c;
    // A character beyond 0xFFFF comes as two WM_CHAR messages. The first half waits in
    // highSurrogate_, and a second half with none waiting is dropped. 0xD83D and then 0xDE00 give
    // 0x10000 + 0xF400 + 0x200, which is U+1F600.
    if (c >= 0xD800 && c <= 0xDBFF) {
        highSurrogate_ = c;
        return;
    }
    if (c >= 0xDC00 && c <= 0xDFFF) {
        if (highSurrogate_ == 0) return;
        typed = 0x10000 + ((static_cast<char32_t>(highSurrogate_) - 0xD800) << 10) + (c - 0xDC00);
        highSurrogate_ = 0;
    }
    // The code page is captured by value, and the text to look for is turned into a line test only
    // when input_ calls back with it.
    input_.Type(typed, static_cast<std::int64_t>(GetTickCount64()), kTypingInterval,
                 [cp = doc_.GetCodePage()](std::u32string_view text) { return LineTestFor(text, cp); });
}

// Works from the stored dragY_, because a timer message brings no pointer position. The row is
// worked out anew from top_, so a still pointer reaches further rows as the view scrolls.
void CRenumView::DragOn() { input_.Drag(input_.DragRow(top_, dragY_, rowHeight_)); }

void CRenumView::OnScroll(int bar, WORD code) {
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(window_, bar, &info);
    const int line = bar == SB_VERT ? 1 : 16;
    // A vertical page keeps one row of the old page in sight: 20 rows move 19. At least 1, so a
    // page click in a very low window still moves.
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
    // Beyond the last top row; ScrollTo brings it back to it.
    case SB_BOTTOM: pos = info.nMax; break;
    default: return;
    }
    if (bar == SB_VERT)
        ScrollTo(pos, left_);
    else
        ScrollTo(top_, pos);
}

LRESULT CRenumView::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: OnPaint(); return 0;
    case WM_ERASEBKGND: return 1;  // every pixel is painted
    case WM_SIZE: ScrollTo(top_, left_); return 0;
    case WM_SETFOCUS:
        if (accessible_) accessible_->OnFocus();
        // The selection and the focus rectangle are painted only with the focus, so gaining or
        // losing it changes what the rows look like.
        InvalidateRect(window_, nullptr, FALSE);
        return 0;
    case WM_KILLFOCUS: InvalidateRect(window_, nullptr, FALSE); return 0;
    case WM_GETOBJECT:
        // An answer of 0 means the request was not taken, and the default handling gets it.
        if (const LRESULT answer = accessible_ ? accessible_->OnGetObject(wParam, lParam) : 0) return answer;
        break;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_KEYDOWN: OnKeyDown(wParam); return 0;
    case WM_CHAR: OnChar(static_cast<wchar_t>(wParam)); return 0;
    case WM_LBUTTONDOWN:
    // With CS_DBLCLKS the second of two quick presses comes as a double click; without this case
    // it would be lost as a press.
    case WM_LBUTTONDBLCLK:
        SetFocus(window_);
        // With the capture, moves and the release arrive even when the pointer has left the
        // window.
        SetCapture(window_);
        input_.Press(input_.RowAt(top_, GET_Y_LPARAM(lParam), rowHeight_),
                      {.shift = (wParam & MK_SHIFT) != 0, .ctrl = (wParam & MK_CONTROL) != 0});
        return 0;
    case WM_MOUSEMOVE:
        if (GetCapture() == window_ && (wParam & MK_LBUTTON) != 0) {
            dragY_ = GET_Y_LPARAM(lParam);
            DragOn();
            RECT client{};
            GetClientRect(window_, &client);
            // Held beyond the rows in sight, the drag goes on as the view scrolls.
            if (dragY_ < 0 || dragY_ >= client.bottom)
                SetTimer(window_, kDragTimer, ListInput::kDragRepeatMs, nullptr);
            else
                KillTimer(window_, kDragTimer);
        }
        return 0;
    case WM_TIMER:
        if (wParam == kDragTimer) DragOn();
        return 0;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        // ReleaseCapture sends WM_CAPTURECHANGED, so after a button release this branch runs a
        // second time; a capture taken away by another window ends the drag here too.
        KillTimer(window_, kDragTimer);
        input_.Release();
        if (message == WM_LBUTTONUP && GetCapture() == window_) ReleaseCapture();
        return 0;
    case WM_MOUSEWHEEL: {
        // A notch (WHEEL_DELTA) scrolls kWheelRows rows; a fine wheel or a touchpad
        // sends parts of one, which add up until they make a row, in one direction.
        const int delta = GET_WHEEL_DELTA_WPARAM(wParam);
        // A turn the other way drops the remainder. Otherwise 30 units give no row, the next 30
        // make 60, which is one row with 20 left over. A positive delta turns away from the user
        // and lowers top_.
        if ((delta < 0) != (wheelRest_ < 0)) wheelRest_ = 0;
        wheelRest_ += delta;
        const int rows = wheelRest_ / kWheelUnitsPerRow;
        wheelRest_ -= rows * kWheelUnitsPerRow;
        if (rows != 0) ScrollTo(top_ - rows, left_);
        return 0;
    }
    case WM_VSCROLL: OnScroll(SB_VERT, LOWORD(wParam)); return 0;
    case WM_HSCROLL: OnScroll(SB_HORZ, LOWORD(wParam)); return 0;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace tavrin
