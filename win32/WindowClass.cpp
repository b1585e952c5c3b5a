#include "win32/WindowClass.h"

namespace tavrin {

bool RegisterWindowClass(WNDCLASSEXW windowClass) {
    windowClass.cbSize = sizeof windowClass;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    if (windowClass.hCursor == nullptr) windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    return GetClassInfoExW(windowClass.hInstance, windowClass.lpszClassName, &existing) ||
           RegisterClassExW(&windowClass) != 0;
}

}  // namespace tavrin
