/*
 * Runs a toolbar that sits docked at an edge of the frame or floats in a small window of its own.
 * The buttons are one control throughout, moved between the two parents by Float and Dock;
 * floatWindow_ tells which holds, null meaning docked. Create comes first, then LoadToolBar, which
 * reads the button list and calls SetDpi for the images. Both window procedures pass their
 * messages to OnDragMessage first, so a drag runs the same way from the buttons or the caption and
 * ends in DropAt. Layout cuts the docked strip from the frame's client area.
 */
#include "win32/ToolBar.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "win32/ToolBarImages.h"
#include "win32/WindowClass.h"

namespace tavrin {

namespace {

const wchar_t kFloatClass[] = L"TavrinFloatingToolBar";
constexpr WORD kToolBarResource = 241;  // the resource type of a toolbar's button list

// A toolbar resource: the image width and height, the item count, then the items, each
// a command id or 0 for a separator. The framework's resource compiler writes them as
// 16-bit values after a version word 1; windres writes 32-bit values and no version.
struct ToolBarLayout {
    unsigned width = 0, height = 0;
    std::vector<UINT> items;
};

// A first word of 1 selects the 16-bit form, anything else the 32-bit one. Data shorter than the
// header, or than its count of items calls for, gives nothing, so no read goes past size.
std::optional<ToolBarLayout> ReadToolBar(const BYTE* data, DWORD size) {
    // Values are put together from single bytes, low byte first, so data needs no alignment.
    const auto word = [&](DWORD at) { return static_cast<UINT>(data[at] | data[at + 1] << 8); };
    const auto dword = [&](DWORD at) { return word(at) | word(at + 2) << 16; };
    ToolBarLayout layout;
    if (size >= 8 && word(0) == 1) {
        layout.width = word(2);
        layout.height = word(4);
        const UINT count = word(6);
        if (size < 8 + 2 * count) return std::nullopt;
        for (UINT i = 0; i < count; ++i) layout.items.push_back(word(8 + 2 * i));
    } else if (size >= 12) {
        layout.width = dword(0);
        layout.height = dword(4);
        const UINT count = dword(8);
        // Divided and not multiplied: 4 times a count of 0x40000000 would wrap to 0 in 32 bits and
        // pass the test.
        if (count > (size - 12) / 4) return std::nullopt;
        for (UINT i = 0; i < count; ++i) layout.items.push_back(dword(12 + 4 * i));
    } else {
        return std::nullopt;
    }
    return layout;
}

// Whether the window itself is to show, whether or not the frame shows yet.
bool Shown(HWND window) { return (GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE) != 0; }

}  // namespace

CToolBar::~CToolBar() {
    // Takes the buttons with it, as they are its child while floating. Docked, they are the
    // frame's child and go with the frame.
    if (floatWindow_ != nullptr) DestroyWindow(floatWindow_);
    if (images_ != nullptr) ImageList_Destroy(images_);
}

bool CToolBar::Create(HWND frame, UINT id, std::wstring caption) {
    frame_ = frame;
    caption_ = std::move(caption);
    // CCS_NORESIZE and CCS_NOPARENTALIGN keep the control from placing itself, as Layout and the
    // floating window do that.
    window_ = CreateWindowExW(0, TOOLBARCLASSNAMEW, nullptr,
                             WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS |
                                 TBSTYLE_WRAPABLE | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER,
                             0, 0, 0, 0, frame, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                             GetModuleHandleW(nullptr), nullptr);
    if (window_ == nullptr) return false;
    // The control must know the structure's size before any button is added.
    SendMessageW(window_, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    // The subclass gets this object as its data, so ButtonsProc can find it without the window's
    // user data.
    SetWindowSubclass(window_, ButtonsProc, 1, reinterpret_cast<DWORD_PTR>(this));
    return true;
}

bool CToolBar::LoadToolBar(UINT id) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(kToolBarResource));
    HGLOBAL loaded = found != nullptr ? LoadResource(instance, found) : nullptr;
    const auto* data = loaded != nullptr ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
    const std::optional<ToolBarLayout> layout =
        data != nullptr ? ReadToolBar(data, SizeofResource(instance, found)) : std::nullopt;
    if (!layout) return false;
    // The id and the image size are stored before SetDpi, which loads the images by them.
    bitmapId_ = id;
    imageSize_ = SIZE{static_cast<LONG>(layout->width), static_cast<LONG>(layout->height)};
    // The room the control leaves around an image at 96 DPI, which grows with the DPI.
    SendMessageW(window_, TB_SETBITMAPSIZE, 0, MAKELONG(imageSize_.cx, imageSize_.cy));
    const auto button = static_cast<DWORD>(SendMessageW(window_, TB_GETBUTTONSIZE, 0, 0));
    // What the control adds around an image of the resource's size, measured before SetDpi sets a
    // size of its own. An image of 16 by 15 in a button of 23 by 22 leaves 7 by 7.
    border_ = SIZE{LOWORD(button) - imageSize_.cx, HIWORD(button) - imageSize_.cy};
    if (!SetDpi(GetDpiForWindow(window_))) return false;
    std::vector<TBBUTTON> buttons;
    int image = 0;
    for (UINT item : layout->items) {
        TBBUTTON button{};
        button.idCommand = static_cast<int>(item);
        button.fsState = TBSTATE_ENABLED;
        button.fsStyle = item == 0 ? BTNS_SEP : BTNS_BUTTON;
        // Separators take no image, so images are counted over the buttons only: items 10, 0, 11
        // get images 0 and 1. For a separator this field is a width.
        button.iBitmap = item == 0 ? 0 : image++;
        buttons.push_back(button);
    }
    if (!SendMessageW(window_, TB_ADDBUTTONSW, buttons.size(), reinterpret_cast<LPARAM>(buttons.data())))
        return false;
    SendMessageW(window_, TB_AUTOSIZE, 0, 0);
    return true;
}

bool CToolBar::SetDpi(UINT dpi) {
    // Loaded before anything is changed, so a failure leaves the toolbar with the images it has.
    HIMAGELIST images = LoadToolBarImages(bitmapId_, imageSize_, dpi);
    if (images == nullptr) return false;
    SendMessageW(window_, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
    int width = 0, height = 0;
    ImageList_GetIconSize(images, &width, &height);
    SendMessageW(window_, TB_SETBITMAPSIZE, 0, MAKELONG(width, height));
    const int scale = static_cast<int>(dpi);
    // The border grows with the DPI while the images bring their own size: at 144 DPI a border of
    // 7 becomes 11, and an image 24 wide gets a button 35 wide.
    SendMessageW(window_, TB_SETBUTTONSIZE, 0,
                 MAKELONG(width + MulDiv(border_.cx, scale, 96), height + MulDiv(border_.cy, scale, 96)));
    SendMessageW(window_, TB_AUTOSIZE, 0, 0);
    // The control does not own its image list. The old one is destroyed only now that the control
    // has the new one.
    if (images_ != nullptr) ImageList_Destroy(images_);
    images_ = images;
    // The floating window follows the new button size at once; a docked strip gets its size from
    // Layout.
    if (floatWindow_ != nullptr) FitFloat(ButtonsShape());
    return true;
}

// While floating, the floating window alone decides, because the buttons inside it are kept shown.
bool CToolBar::IsVisible() const { return Shown(floatWindow_ != nullptr ? floatWindow_ : window_); }

void CToolBar::Show(bool visible) {
    ShowWindow(floatWindow_ != nullptr ? floatWindow_ : window_, visible ? SW_SHOWNA : SW_HIDE);
    if (floatWindow_ != nullptr) ShowWindow(window_, SW_SHOWNA);
    // The message carries a size of 0, so the frame must read its true size from the window and
    // not from lParam. Layout then takes or gives back the strip.
    SendMessageW(frame_, WM_SIZE, 0, 0);
}

// The extent of the buttons as they are wrapped at the moment, so the answer depends on the
// control's present width.
SIZE CToolBar::ButtonsShape() const {
    SIZE shape{};
    SendMessageW(window_, TB_GETMAXSIZE, 0, reinterpret_cast<LPARAM>(&shape));
    return shape;
}

SIZE CToolBar::ButtonSize() const {
    const auto size = static_cast<DWORD>(SendMessageW(window_, TB_GETBUTTONSIZE, 0, 0));
    return {LOWORD(size), HIWORD(size)};
}

// Takes the strip off client and leaves the rest for the caller. At the top with buttons 22 high,
// a client from 0 to 600 gives a strip from 0 to 24 and a client from 24 to 600. A hidden or
// floating toolbar takes nothing, and in a frame too small the strip stops at the opposite edge.
void CToolBar::Layout(RECT& client) {
    if (floatWindow_ != nullptr || !Shown(window_)) return;
    // A row along the top or bottom, a column along the left or right: the buttons wrap.
    const SIZE button = ButtonSize();
    RECT strip = client;
    switch (side_) {
    case DockEdge::Top: strip.bottom = client.top = std::min(client.top + button.cy + 2, client.bottom); break;
    case DockEdge::Bottom: strip.top = client.bottom = std::max(client.bottom - button.cy - 2, client.top); break;
    case DockEdge::Left: strip.right = client.left = std::min(client.left + button.cx + 2, client.right); break;
    case DockEdge::Right: strip.left = client.right = std::max(client.right - button.cx - 2, client.left); break;
    }
    MoveWindow(window_, strip.left, strip.top, strip.right - strip.left, strip.bottom - strip.top, TRUE);
}

// The point is the window's top left corner in screen pixels. The first call makes the window and
// moves the buttons in; later calls, one for each move of a drag, only move it. If the window
// cannot be made the toolbar stays docked.
void CToolBar::Float(POINT point) {
    if (floatWindow_ == nullptr) {
        WNDCLASSEXW windowClass{};
        windowClass.lpfnWndProc = FloatProc;
        windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        windowClass.lpszClassName = kFloatClass;
        if (!RegisterWindowClass(windowClass)) return;
        const bool visible = Shown(window_);
        // The shape the buttons have docked, a row or a column, before the new window has any.
        const SIZE shape = ButtonsShape();
        // The frame is the owner, so the window stays above it and is destroyed with it.
        floatWindow_ = CreateWindowExW(WS_EX_TOOLWINDOW, kFloatClass, caption_.c_str(),
                                  WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, point.x, point.y, 0, 0, frame_,
                                  nullptr, GetModuleHandleW(nullptr), this);
        if (floatWindow_ == nullptr) return;
        // Before FitFloat: the resize sends WM_SIZE, and FloatProc fits the buttons only once they
        // are this window's child.
        SetParent(window_, floatWindow_);
        FitFloat(shape);
        ShowWindow(floatWindow_, visible ? SW_SHOWNA : SW_HIDE);
        SendMessageW(frame_, WM_SIZE, 0, 0);
        ReturnFocus();
    } else {
        SetWindowPos(floatWindow_, nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CToolBar::Dock(DockEdge side) {
    side_ = side;
    if (floatWindow_ != nullptr) {
        const bool visible = Shown(floatWindow_);
        // Kept so that Place can still report where the toolbar last floated.
        GetWindowRect(floatWindow_, &floatRect_);
        // The buttons move out before the window is destroyed, or they would be destroyed with it.
        // floatWindow_ is cleared first as well, so messages sent during the destruction already
        // find the toolbar docked.
        SetParent(window_, frame_);
        HWND window = floatWindow_;
        floatWindow_ = nullptr;
        DestroyWindow(window);
        ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE);
    }
    SendMessageW(frame_, WM_SIZE, 0, 0);
    ReturnFocus();
    if (onPlaceChanged) onPlaceChanged();
}

ToolBarPlace CToolBar::Place() const {
    ToolBarPlace place{side_, floatWindow_ != nullptr, floatRect_};
    if (floatWindow_ != nullptr) GetWindowRect(floatWindow_, &place.floatRect);
    return place;
}

// Docks first even for a floating place: this sets the side a later double click returns to, and
// closes a floating window left from before. Float then fits the window to the buttons, and the
// saved size is put over that.
void CToolBar::Restore(const ToolBarPlace& place) {
    Dock(place.side);
    if (!place.floating) return;
    Float({place.floatRect.left, place.floatRect.top});
    if (floatWindow_ == nullptr) return;
    // The shape it was given; on a screen that no longer shows it, where the system puts it.
    SetWindowPos(floatWindow_, nullptr, place.floatRect.left, place.floatRect.top,
                 place.floatRect.right - place.floatRect.left, place.floatRect.bottom - place.floatRect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    if (MonitorFromRect(&place.floatRect, MONITOR_DEFAULTTONULL) == nullptr) FitFloat(ButtonsShape());
}

void CToolBar::DropAt(POINT point) {
    RECT client{};
    GetClientRect(frame_, &client);
    // Two points, the rectangle's corners, go from the frame's client area to the screen, where
    // the drop point is measured.
    MapWindowPoints(frame_, nullptr, reinterpret_cast<POINT*>(&client), 2);
    const EdgeArea area{client.left, client.top, client.right, client.bottom};
    // Within a button's height of an edge.
    if (const std::optional<DockEdge> side = DockEdgeAt(area, point.x, point.y, ButtonSize().cy)) {
        Dock(*side);
        return;
    }
    ReturnFocus();
    // Dock makes this call itself, so it is needed only where the toolbar stays floating.
    if (onPlaceChanged) onPlaceChanged();
}

void CToolBar::ReturnFocus() {
    // The frame hands its focus to the lines. Where they have it still, it stays: under
    // Wine a change of focus raises the frame over the floating window.
    HWND focus = GetFocus();
    if (focus != nullptr && GetAncestor(focus, GA_ROOT) == frame_) return;
    // Only when the frame is active or no window is in the foreground, so the focus is not pulled
    // away from another window in use.
    if (GetActiveWindow() == frame_ || GetForegroundWindow() == nullptr) SetFocus(frame_);
}

// The size is that of the inside; borders and caption are added around it. The adjusted rectangle
// starts at negative coordinates, so the width is right less left: from -8 to 208 is 216.
void CToolBar::FitFloat(SIZE size) {
    RECT frame{0, 0, size.cx, size.cy};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(floatWindow_, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(floatWindow_, GWL_EXSTYLE)));
    SetWindowPos(floatWindow_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The grab point is where the pointer holds the toolbar, measured from the top left corner of the
// buttons or of the floating window. The capture brings the following moves to the same window.
void CToolBar::BeginDrag(HWND window, POINT grab) {
    dragging_ = true;
    dragGrab_ = grab;
    SetCapture(window);
}

// True tells the window procedure that the message is used up. Outside a drag nothing is taken.
bool CToolBar::OnDragMessage(HWND window, UINT message, LPARAM lParam) {
    if (!dragging_) return false;
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_MOUSEMOVE:
        // A docked toolbar floats once the pointer has gone a little way.
        if (!IsFloating() && abs(point.y - dragGrab_.y) < GetSystemMetrics(SM_CYDRAG) * 4 &&
            abs(point.x - dragGrab_.x) < GetSystemMetrics(SM_CXDRAG) * 4)
            return true;
        ClientToScreen(window, &point);
        // Taking off the grab point keeps the held spot under the pointer: held at 5, 5 with the
        // pointer at 300, 200 on the screen, the window goes to 295, 195.
        Float({point.x - dragGrab_.x, point.y - dragGrab_.y});
        return true;
    case WM_LBUTTONUP:
        // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED back through here.
        dragging_ = false;
        if (GetCapture() == window) ReleaseCapture();
        // Converted before DropAt, since docking may destroy this window. A docked toolbar that
        // was never pulled far enough simply stays.
        ClientToScreen(window, &point);
        if (IsFloating()) DropAt(point);
        return true;
    // When the capture is taken away the drag ends where it stands, without docking.
    case WM_CAPTURECHANGED: dragging_ = false; return true;
    }
    return false;
}

LRESULT CALLBACK CToolBar::FloatProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The object comes with the creation parameters. Messages that arrive before this one find no
    // object and get the default handling.
    if (message == WM_NCCREATE)
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    auto* self = reinterpret_cast<CToolBar*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self != nullptr) {
        if (self->OnDragMessage(window, message, lParam)) return 0;
        switch (message) {
        // The buttons' commands, tooltips and hot items are the frame's business.
        case WM_COMMAND:
        case WM_NOTIFY: return SendMessageW(self->frame_, message, wParam, lParam);
        // The frame keeps the activation and the lines the keys.
        case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
        case WM_SIZE:
            // Reshaped: the buttons wrap to the new width.
            if (GetParent(self->window_) == window) MoveWindow(self->window_, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
            return 0;
        case WM_NCLBUTTONDOWN:
            // Only the caption is taken over from the system's own move loop; borders go on to the
            // default sizing.
            if (wParam != HTCAPTION) break;
            {
                // Carried by its caption; dropped at an edge of the frame, it docks there.
                POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
                RECT rect{};
                GetWindowRect(window, &rect);
                // Messages of the non-client area carry screen coordinates, so the window's corner
                // comes off to give the grab point.
                self->BeginDrag(window, {point.x - rect.left, point.y - rect.top});
            }
            return 0;
        case WM_NCLBUTTONDBLCLK:
            if (wParam == HTCAPTION) {
                self->Dock(self->side_);
                // Dock has destroyed this window, so the message must not go on to DefWindowProcW.
                return 0;
            }
            break;
        case WM_EXITSIZEMOVE:
            // Reached after a resize by the borders, as moves by the caption report through
            // DropAt.
            if (self->onPlaceChanged) self->onPlaceChanged();
            break;
        // Closing only hides the window, so Show can bring the toolbar back in the same place.
        case WM_CLOSE: self->Show(false); return 0;
        case WM_NCDESTROY:
            // Gone with the frame, and the buttons with it.
            if (self->floatWindow_ == window) self->floatWindow_ = nullptr;
            break;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK CToolBar::ButtonsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR data) {
    auto* self = reinterpret_cast<CToolBar*>(data);
    if (self->OnDragMessage(window, message, lParam)) return 0;
    switch (message) {
    case WM_LBUTTONDOWN: {
        // Between the buttons the toolbar is taken up to be dragged.
        POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        // An index of 0 or more is a button, which the control handles itself. A separator or
        // empty room gives a negative answer and starts a drag.
        if (SendMessageW(window, TB_HITTEST, 0, reinterpret_cast<LPARAM>(&point)) >= 0) break;
        self->BeginDrag(window, point);
        return 0;
    }
    case WM_LBUTTONDBLCLK: {
        POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        // The same empty room, double clicked while floating, docks the toolbar at the side it had
        // last. The buttons survive this, as Dock moves them to the frame.
        if (self->IsFloating() && SendMessageW(window, TB_HITTEST, 0, reinterpret_cast<LPARAM>(&point)) < 0) {
            self->Dock(self->side_);
            return 0;
        }
        break;
    }
    // The subclass is taken off with the same procedure and id as in Create, before the window is
    // gone; the message still goes on to the control below.
    case WM_NCDESTROY: RemoveWindowSubclass(window, ButtonsProc, 1); break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace tavrin
