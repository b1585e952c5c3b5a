#pragma once
// The toolbar: its buttons and their images from the toolbar resource and bitmap of one
// id, tooltips from the second field of each command's string. It docks along the top
// of the frame, or floats in a small window of its own that can be reshaped: dragging
// it by a place between its buttons floats it, and a double click on the floating
// window's caption docks it again. Closing the floating window hides the toolbar.
#include <windows.h>
#include <commctrl.h>

namespace tavrin {

class CToolBar {
public:
    CToolBar() = default;
    ~CToolBar();
    CToolBar(const CToolBar&) = delete;
    CToolBar& operator=(const CToolBar&) = delete;

    // Creates the empty toolbar, docked in frame, with child window id.
    bool Create(HWND frame, UINT id);
    // Loads the buttons of toolbar resource id and the images of bitmap id.
    bool LoadToolBar(UINT id);
    // Shows the images at dpi: scaled from the bitmap, as large as the DPI asks.
    bool SetDpi(UINT dpi);

    HWND GetSafeHwnd() const { return window_; }
    bool IsFloating() const { return floatWindow_ != nullptr; }
    bool IsVisible() const;
    void Show(bool visible);
    // Floats with the floating window's top left at point (screen pixels).
    void Float(POINT point);
    void Dock();
    // The height it takes along the top of the frame: 0 when floating or hidden.
    int DockedHeight() const;
    // Places the docked toolbar at the top of the frame's client area, width wide.
    void Layout(int width);

private:
    static LRESULT CALLBACK FloatProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ButtonsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR self);
    void FitFloat();

    HWND window_ = nullptr;
    HWND frame_ = nullptr;
    HWND floatWindow_ = nullptr;
    UINT bitmapId_ = 0;
    SIZE imageSize_{};  // an image's, at 96 DPI
    HIMAGELIST images_ = nullptr;
    SIZE border_{};     // around a button's image at 96 DPI: the control's own
    bool dragging_ = false;
    POINT dragStart_{};
};

}  // namespace tavrin
