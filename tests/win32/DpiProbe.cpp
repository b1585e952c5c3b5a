// Measures what the Windows editor draws, from what is on the screen: the height of a
// selected row (line 1 of three), the size of the first toolbar button's image and of
// its button, and the Number dialog's client area; and which common controls the
// program runs with (the file they were loaded from), which its manifest asks for.
// Prints them as "name=value" lines; with a path, the frame's picture is written there
// as a bitmap file too. tests/win32/dpi-screenshots runs it at two DPIs and compares.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "res/resource.h"
#include "tests/win32/EditorDriver.h"

namespace {

using tavrin::testing::EditorDriver;

// A window's pixels as the screen shows them, top row first, 0x00RRGGBB.
struct Picture {
    int width = 0, height = 0;
    std::vector<DWORD> pixels;
    COLORREF At(int x, int y) const {
        const DWORD p = pixels[static_cast<std::size_t>(y) * width + x];
        return RGB(p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF);
    }
};

Picture Capture(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    Picture picture{rect.right - rect.left, rect.bottom - rect.top, {}};
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, picture.width, picture.height);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, picture.width, picture.height, screen, rect.left, rect.top, SRCCOPY);
    SelectObject(memory, old);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), picture.width, -picture.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    GetDIBits(memory, bitmap, 0, static_cast<UINT>(picture.height), picture.pixels.data(), &info, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return picture;
}

void WriteBitmapFile(Picture picture, const wchar_t* path) {
    for (DWORD& pixel : picture.pixels) pixel |= 0xFF000000;  // opaque, for viewers that read the fourth byte
    const DWORD bytes = static_cast<DWORD>(picture.pixels.size() * 4);
    BITMAPFILEHEADER file{0x4D42, sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + bytes, 0, 0,
                          sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)};
    BITMAPINFOHEADER header{sizeof header, picture.width, -picture.height, 1, 32, BI_RGB, bytes, 0, 0, 0, 0};
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(picture.pixels.data()), bytes);
}

// The client area of window, as an offset into its picture.
POINT ClientOrigin(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    return {origin.x - rect.left, origin.y - rect.top};
}

// The height of the first run of highlight-coloured pixels down the view's left edge.
int SelectedRowHeight(HWND view) {
    const Picture picture = Capture(view);
    const POINT origin = ClientOrigin(view);
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    int height = 0;
    for (int y = origin.y; y < picture.height; ++y) {
        if (picture.At(origin.x + 1, y) == highlight)
            ++height;
        else if (height > 0)
            break;
    }
    return height;
}

// The box around the pixels of the first button that are not the button's face.
RECT FirstImageBox(HWND toolbar) {
    const Picture picture = Capture(toolbar);
    const POINT origin = ClientOrigin(toolbar);
    RECT button{};
    SendMessageW(toolbar, TB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&button));
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    RECT box{button.right, button.bottom, button.left, button.top};
    for (int y = button.top + 2; y < button.bottom - 2; ++y) {
        for (int x = button.left + 2; x < button.right - 2; ++x) {
            if (picture.At(origin.x + x, origin.y + y) == face) continue;
            box = {std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x + 1),
                   std::max<LONG>(box.bottom, y + 1)};
        }
    }
    return box;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::filesystem::path file = std::filesystem::path(temp) / L"tavrin-dpi-probe.txt";
    std::ofstream(file, std::ios::binary) << "line 10\r\nline 20\r\nline 30\r\n";
    EditorDriver editor;
    if (!editor.Start({file.wstring()})) return 1;
    // Line 1 selected and line 3 focused: line 1's band has no focus rectangle on it.
    editor.Click(0);
    editor.Click(2, true);
    HWND frame = editor.Frame().GetSafeHwnd();
    HWND toolbar = editor.ToolBarWindow();
    const auto measure = [&](const char* prefix) {
        RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        const RECT image = FirstImageBox(toolbar);
        RECT button{};
        SendMessageW(toolbar, TB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&button));
        std::printf("%srow=%d\n", prefix, SelectedRowHeight(editor.View().GetSafeHwnd()));
        std::printf("%simage_width=%ld\n%simage_height=%ld\n", prefix, image.right - image.left, prefix,
                    image.bottom - image.top);
        std::printf("%sbutton_width=%ld\n%sbutton_height=%ld\n", prefix, button.right - button.left, prefix,
                    button.bottom - button.top);
    };
    measure("");
    // The one of version 6 lives among the side-by-side assemblies, named for its version.
    wchar_t controls[MAX_PATH] = L"";
    GetModuleFileNameW(GetModuleHandleW(L"comctl32.dll"), controls, MAX_PATH);
    std::printf("common_controls=%ls\n", controls);
    if (argc > 1) WriteBitmapFile(Capture(frame), argv[1]);
    RECT dialog{};
    editor.WhenModal([&](HWND box) {
        GetClientRect(box, &dialog);
        PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
    });
    editor.Command(ID_EDIT_RENUMBER);
    std::printf("dialog_width=%ld\ndialog_height=%ld\n", dialog.right, dialog.bottom);
    // Moved to a monitor of twice the DPI, as the system tells it, at the size it suggests.
    RECT suggested{};
    GetWindowRect(frame, &suggested);
    const UINT doubled = 2 * GetDpiForWindow(frame);
    SendMessageW(frame, WM_DPICHANGED, MAKEWPARAM(doubled, doubled), reinterpret_cast<LPARAM>(&suggested));
    editor.Pump();
    measure("moved_");
    editor.Stop();
    std::filesystem::remove(file);
    return editor.Answered() ? 0 : 1;
}
