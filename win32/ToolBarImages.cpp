#include "win32/ToolBarImages.h"

namespace tavrin {

HIMAGELIST LoadToolBarImages(UINT id, SIZE image, UINT dpi) {
    HBITMAP source = CreateMappedBitmap(GetModuleHandleW(nullptr), id, 0, nullptr, 0);
    if (source == nullptr) return nullptr;
    BITMAP bitmap{};
    GetObjectW(source, sizeof bitmap, &bitmap);
    const int count = image.cx > 0 ? bitmap.bmWidth / image.cx : 0;
    const SIZE scaled{MulDiv(image.cx, static_cast<int>(dpi), 96), MulDiv(image.cy, static_cast<int>(dpi), 96)};
    HIMAGELIST images = count > 0 ? ImageList_Create(scaled.cx, scaled.cy, ILC_COLOR24 | ILC_MASK, count, 0) : nullptr;
    if (images != nullptr) {
        HDC screen = GetDC(nullptr);
        HDC from = CreateCompatibleDC(screen);
        HDC to = CreateCompatibleDC(screen);
        HBITMAP target = CreateCompatibleBitmap(screen, count * scaled.cx, scaled.cy);
        const HGDIOBJ oldFrom = SelectObject(from, source);
        const HGDIOBJ oldTo = SelectObject(to, target);
        SetStretchBltMode(to, COLORONCOLOR);
        StretchBlt(to, 0, 0, count * scaled.cx, scaled.cy, from, 0, 0, count * image.cx, image.cy, SRCCOPY);
        SelectObject(from, oldFrom);
        SelectObject(to, oldTo);
        if (ImageList_AddMasked(images, target, GetSysColor(COLOR_BTNFACE)) < 0) {
            ImageList_Destroy(images);
            images = nullptr;
        }
        DeleteObject(target);
        DeleteDC(to);
        DeleteDC(from);
        ReleaseDC(nullptr, screen);
    }
    DeleteObject(source);
    return images;
}

}  // namespace tavrin
