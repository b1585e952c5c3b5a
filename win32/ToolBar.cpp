#include "win32/ToolBar.h"

#include <commctrl.h>
#include <windowsx.h>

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

std::optional<ToolBarLayout> ReadToolBar(const BYTE* data, DWORD size) {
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
        if (count > (size - 12) / 4) return std::nullopt;
        for (UINT i = 0; i < count; ++i) layout.items.push_back(dword(12 + 4 * i));
    } else {
        return std::nullopt;
    }
    return layout;
}

}  // namespace

CToolBar::~CToolBar() {
    if (floatWindow_ != nullptr) DestroyWindow(floatWindow_);
    if (images_ != nullptr) ImageList_Destroy(images_);
}

bool CToolBar::Create(HWND frame, UINT id) {
    frame_ = frame;
    window_ = CreateWindowExW(0, TOOLBARCLASSNAMEW, nullptr,
                             WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS |
                                 TBSTYLE_WRAPABLE | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER,
                             0, 0, 0, 0, frame, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                             GetModuleHandleW(nullptr), nullptr);
    if (window_ == nullptr) return false;
    SendMessageW(window_, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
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
    bitmapId_ = id;
    imageSize_ = SIZE{static_cast<LONG>(layout->width), static_cast<LONG>(layout->height)};
    // The room the control leaves around an image at 96 DPI, which grows with the DPI.
    SendMessageW(window_, TB_SETBITMAPSIZE, 0, MAKELONG(imageSize_.cx, imageSize_.cy));
    const auto button = static_cast<DWORD>(SendMessageW(window_, TB_GETBUTTONSIZE, 0, 0));
    border_ = SIZE{LOWORD(button) - imageSize_.cx, HIWORD(button) - imageSize_.cy};
    if (!SetDpi(GetDpiForWindow(window_))) return false;
    std::vector<TBBUTTON> buttons;
    int image = 0;
    for (UINT item : layout->items) {
        TBBUTTON button{};
        button.idCommand = static_cast<int>(item);
        button.fsState = TBSTATE_ENABLED;
        button.fsStyle = item == 0 ? BTNS_SEP : BTNS_BUTTON;
        button.iBitmap = item == 0 ? 0 : image++;
        buttons.push_back(button);
    }
    if (!SendMessageW(window_, TB_ADDBUTTONSW, buttons.size(), reinterpret_cast<LPARAM>(buttons.data())))
        return false;
    SendMessageW(window_, TB_AUTOSIZE, 0, 0);
    return true;
}

bool CToolBar::SetDpi(UINT dpi) {
    HIMAGELIST images = LoadToolBarImages(bitmapId_, imageSize_, dpi);
    if (images == nullptr) return false;
    SendMessageW(window_, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
    int width = 0, height = 0;
    ImageList_GetIconSize(images, &width, &height);
    SendMessageW(window_, TB_SETBITMAPSIZE, 0, MAKELONG(width, height));
    const int scale = static_cast<int>(dpi);
    SendMessageW(window_, TB_SETBUTTONSIZE, 0,
                 MAKELONG(width + MulDiv(border_.cx, scale, 96), height + MulDiv(border_.cy, scale, 96)));
    SendMessageW(window_, TB_AUTOSIZE, 0, 0);
    if (images_ != nullptr) ImageList_Destroy(images_);
    images_ = images;
    if (floatWindow_ != nullptr) FitFloat();
    return true;
}

bool CToolBar::IsVisible() const { return IsWindowVisible(floatWindow_ != nullptr ? floatWindow_ : window_) != FALSE; }

void CToolBar::Show(bool visible) {
    ShowWindow(floatWindow_ != nullptr ? floatWindow_ : window_, visible ? SW_SHOWNA : SW_HIDE);
    if (floatWindow_ != nullptr) ShowWindow(window_, SW_SHOWNA);
    SendMessageW(frame_, WM_SIZE, 0, 0);
}

int CToolBar::DockedHeight() const {
    if (floatWindow_ != nullptr || !IsWindowVisible(window_)) return 0;
    SIZE size{};
    SendMessageW(window_, TB_GETMAXSIZE, 0, reinterpret_cast<LPARAM>(&size));
    return size.cy + 2;
}

void CToolBar::Layout(int width) {
    if (floatWindow_ == nullptr) MoveWindow(window_, 0, 0, width, DockedHeight(), TRUE);
}

void CToolBar::Float(POINT point) {
    if (floatWindow_ == nullptr) {
        WNDCLASSEXW windowClass{};
        windowClass.lpfnWndProc = FloatProc;
        windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        windowClass.lpszClassName = kFloatClass;
        if (!RegisterWindowClass(windowClass)) return;
        const bool visible = IsWindowVisible(window_) != FALSE;
        floatWindow_ = CreateWindowExW(WS_EX_TOOLWINDOW, kFloatClass, L"",
                                  WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, point.x, point.y, 0, 0, frame_,
                                  nullptr, GetModuleHandleW(nullptr), this);
        if (floatWindow_ == nullptr) return;
        SetParent(window_, floatWindow_);
        FitFloat();
        ShowWindow(floatWindow_, visible ? SW_SHOWNA : SW_HIDE);
    } else {
        SetWindowPos(floatWindow_, nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SendMessageW(frame_, WM_SIZE, 0, 0);
}

void CToolBar::Dock() {
    if (floatWindow_ == nullptr) return;
    const bool visible = IsWindowVisible(floatWindow_) != FALSE;
    SetParent(window_, frame_);
    HWND window = floatWindow_;
    floatWindow_ = nullptr;
    DestroyWindow(window);
    ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE);
    SendMessageW(frame_, WM_SIZE, 0, 0);
}

void CToolBar::FitFloat() {
    SIZE size{};
    SendMessageW(window_, TB_GETMAXSIZE, 0, reinterpret_cast<LPARAM>(&size));
    RECT frame{0, 0, size.cx, size.cy};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(floatWindow_, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(floatWindow_, GWL_EXSTYLE)));
    SetWindowPos(floatWindow_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK CToolBar::FloatProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE)
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    auto* self = reinterpret_cast<CToolBar*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self != nullptr) {
        switch (message) {
        // The buttons' commands, tooltips and hot items are the frame's business.
        case WM_COMMAND:
        case WM_NOTIFY: return SendMessageW(self->frame_, message, wParam, lParam);
        case WM_SIZE: {
            // Reshaped: the buttons wrap to the new width.
            MoveWindow(self->window_, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
            return 0;
        }
        case WM_NCLBUTTONDBLCLK:
            if (wParam == HTCAPTION) {
                self->Dock();
                return 0;
            }
            break;
        case WM_CLOSE: self->Show(false); return 0;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK CToolBar::ButtonsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR data) {
    auto* self = reinterpret_cast<CToolBar*>(data);
    switch (message) {
    case WM_LBUTTONDOWN: {
        // Between the buttons the toolbar is taken up to be dragged.
        POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (SendMessageW(window, TB_HITTEST, 0, reinterpret_cast<LPARAM>(&point)) >= 0) break;
        self->dragging_ = true;
        self->dragStart_ = point;
        SetCapture(window);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (self->dragging_) {
            POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            if (!self->IsFloating() && abs(point.y - self->dragStart_.y) < GetSystemMetrics(SM_CYDRAG) * 4 &&
                abs(point.x - self->dragStart_.x) < GetSystemMetrics(SM_CXDRAG) * 4)
                return 0;
            ClientToScreen(window, &point);
            self->Float(point);
            return 0;
        }
        break;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        if (self->dragging_) {
            self->dragging_ = false;
            if (message == WM_LBUTTONUP) ReleaseCapture();
            return 0;
        }
        break;
    case WM_LBUTTONDBLCLK: {
        POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (self->IsFloating() && SendMessageW(window, TB_HITTEST, 0, reinterpret_cast<LPARAM>(&point)) < 0) {
            self->Dock();
            return 0;
        }
        break;
    }
    case WM_NCDESTROY: RemoveWindowSubclass(window, ButtonsProc, 1); break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace tavrin
