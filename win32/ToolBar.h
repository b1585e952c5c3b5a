#pragma once
// The toolbar: its buttons and their images from the toolbar resource and bitmap of one
// id, tooltips from the second field of each command's string. It docks at any edge of
// the frame's client area (a row along the top or bottom, a column along the sides), or
// floats in a small window of its own with a caption, which can be reshaped (the
// buttons wrap into rows). Dragged by a place between its buttons, or by the floating
// window's caption, it floats under the pointer, and dropped near an edge of the frame
// it docks there; a double click on the caption docks it where it docked last. Closing
// the floating window hides the toolbar. The frame keeps the activation throughout, and
// the lines get the keyboard focus back after each move.
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <optional>
#include <string>

#include "editor/DockEdge.h"

namespace tavrin {

// Where the toolbar is: the side it docks at (last, while it floats), and the floating
// window's rectangle in screen pixels.
struct ToolBarPlace {
    DockEdge side = DockEdge::Top;
    bool floating = false;
    RECT floatRect{};
};

class CToolBar {
public:
    CToolBar() = default;
    ~CToolBar();
    CToolBar(const CToolBar&) = delete;
    CToolBar& operator=(const CToolBar&) = delete;

    // Creates the empty toolbar, docked along the top of frame, with child window id;
    // caption is the floating window's.
    bool Create(HWND frame, UINT id, std::wstring caption);
    // Loads the buttons of toolbar resource id and the images of bitmap id.
    bool LoadToolBar(UINT id);
    // Shows the images at dpi: scaled from the bitmap, as large as the DPI asks.
    bool SetDpi(UINT dpi);

    HWND GetSafeHwnd() const { return window_; }
    // The floating window, or nullptr while the toolbar docks.
    HWND FloatWindow() const { return floatWindow_; }
    bool IsFloating() const { return floatWindow_ != nullptr; }
    DockEdge Side() const { return side_; }
    bool IsVisible() const;
    void Show(bool visible);
    // Floats with the floating window's top left at point (screen pixels).
    void Float(POINT point);
    void Dock(DockEdge side);
    ToolBarPlace Place() const;
    void Restore(const ToolBarPlace& place);
    // Places the docked toolbar along its side of client (the frame's client
    // coordinates) and takes that strip off client.
    void Layout(RECT& client);

    // Told when the user has docked, floated, moved or reshaped it.
    std::function<void()> onPlaceChanged;

private:
    static LRESULT CALLBACK FloatProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ButtonsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR self);
    SIZE ButtonSize() const;
    SIZE ButtonsShape() const;  // the box the buttons take as they stand now
    // Sizes the floating window around a client area of size.
    void FitFloat(SIZE size);
    void DropAt(POINT point);
    void ReturnFocus();
    // A drag by window, grab being where it holds the toolbar (window pixels); then
    // the pointer's messages to window while it lasts, true for those it took.
    void BeginDrag(HWND window, POINT grab);
    bool OnDragMessage(HWND window, UINT message, LPARAM lParam);

    HWND window_ = nullptr;
    HWND frame_ = nullptr;
    HWND floatWindow_ = nullptr;
    std::wstring caption_;
    DockEdge side_ = DockEdge::Top;
    RECT floatRect_{};  // where it floated last
    bool dragging_ = false;
    POINT dragGrab_{};
    UINT bitmapId_ = 0;
    SIZE imageSize_{};  // an image's, at 96 DPI
    HIMAGELIST images_ = nullptr;
    SIZE border_{};     // around a button's image at 96 DPI: the control's own
};

}  // namespace tavrin
