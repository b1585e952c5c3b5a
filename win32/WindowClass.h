#pragma once
// The window classes of the program's own windows, and how their messages reach the
// object each window belongs to.
#include <windows.h>

namespace tavrin {

// Registers the class once per process; cbSize, hInstance and a missing cursor are
// filled in. False when it cannot be registered.
bool RegisterWindowClass(WNDCLASSEXW windowClass);

// The window procedure of a class whose windows belong to a T: the object comes with
// CreateWindowExW's last argument, is kept with the window and gets every message in
// T::Handle; T::window_ is the window until it is destroyed, then null.
template <class T>
LRESULT CALLBACK WindowProcOf(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<T*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<T*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->window_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->Handle(message, wParam, lParam);
}

}  // namespace tavrin
