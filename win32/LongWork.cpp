#include "win32/LongWork.h"

#include <commctrl.h>
#include <shlwapi.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <optional>
#include <thread>

#include "editor/FillIn.h"
#include "res/resource.h"
#include "win32/ModalDialog.h"
#include "win32/WinText.h"

namespace tavrin {

namespace {

// Posted by the worker to the dialog: wParam the bytes done, lParam the bytes in all.
constexpr UINT kProgressMessage = WM_APP + 20;
// Posted by the worker once the work has ended.
constexpr UINT kDoneMessage = WM_APP + 21;
constexpr UINT_PTR kShowTimer = 1;
constexpr int kBarRange = 1000;

int g_dialogDelayMs = 500;
int g_pausePerReportMs = 0;
bool g_running = false;

struct WorkState {
    std::wstring label;
    std::atomic<bool> cancelled{false};
    bool done = false;  // only on the window's thread
    HWND bar = nullptr;
};

WorkState* StateOf(HWND dialog) { return reinterpret_cast<WorkState*>(GetWindowLongPtrW(dialog, DWLP_USER)); }

void OnInitDialog(HWND dialog, WorkState& state) {
    SetWindowTextW(dialog, ResourceString(AFX_IDS_APP_TITLE).c_str());
    SetDlgItemTextW(dialog, IDC_PROGRESS_TEXT, state.label.c_str());
    // The bar between the bytes and the button, in the template's dialog units.
    RECT place{7, 31, 213, 41};
    MapDialogRect(dialog, &place);
    state.bar = CreateWindowExW(0, PROGRESS_CLASSW, nullptr, WS_CHILD | WS_VISIBLE, place.left, place.top,
                                place.right - place.left, place.bottom - place.top, dialog, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    SendMessageW(state.bar, PBM_SETRANGE32, 0, kBarRange);
    CenterOverOwner(dialog);
    SetTimer(dialog, kShowTimer, static_cast<UINT>(std::max(g_dialogDelayMs, 1)), nullptr);
}

// A size as Explorer shows one, in the user's language: "11.7 MB".
std::string ByteSize(std::uint64_t bytes) {
    wchar_t text[32] = L"";
    StrFormatByteSizeW(static_cast<LONGLONG>(std::min<std::uint64_t>(bytes, INT64_MAX)), text, 32);
    return Utf8FromWide(text);
}

void ShowProgress(HWND dialog, const WorkState& state, std::uint64_t done, std::uint64_t total) {
    std::string bytes = ByteSize(done);
    if (total > 0) {
        bytes = FillIn(ResourceStrings().String(IDS_PROGRESS_BYTES), {bytes, ByteSize(total)});
        SendMessageW(state.bar, PBM_SETPOS, static_cast<WPARAM>(std::min(done, total) * kBarRange / total), 0);
    }
    SetDlgItemTextW(dialog, IDC_PROGRESS_BYTES, WidePath(bytes).c_str());
}

INT_PTR CALLBACK ProgressProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        OnInitDialog(dialog, *reinterpret_cast<WorkState*>(lParam));
        return TRUE;
    }
    WorkState* state = StateOf(dialog);
    if (state == nullptr) return FALSE;
    switch (message) {
    case WM_TIMER:
        if (wParam != kShowTimer) return FALSE;
        KillTimer(dialog, kShowTimer);
        ShowWindow(dialog, SW_SHOW);
        return TRUE;
    case kProgressMessage: ShowProgress(dialog, *state, wParam, static_cast<std::uint64_t>(lParam)); return TRUE;
    case kDoneMessage: state->done = true; return TRUE;
    case WM_COMMAND:
        // Cancel, Escape or the dialog closed: the work stops at its next report.
        if (LOWORD(wParam) == IDCANCEL) state->cancelled = true;
        return TRUE;
    }
    return FALSE;
}

}  // namespace

bool LongWorkRunning() { return g_running; }

void SetLongWorkPaceForTesting(int dialogDelayMs, int pausePerReportMs) {
    g_dialogDelayMs = dialogDelayMs;
    g_pausePerReportMs = pausePerReportMs;
}

void RunLongWork(HWND owner, const std::wstring& label, const std::function<void(const ProgressCallback&)>& work) {
    WorkState state;
    state.label = label;
    // A window not shown yet (a file of the command line) owns no dialog.
    if (owner != nullptr && !IsWindowVisible(owner)) owner = nullptr;
    HWND dialog = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_PROGRESS), owner, ProgressProc,
                                     reinterpret_cast<LPARAM>(&state));
    const HCURSOR before = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    if (dialog == nullptr) {
        // Without a dialog there is no Cancel to offer: the work simply runs here.
        work(ProgressCallback());
        SetCursor(before);
        return;
    }
    const bool enable = owner != nullptr && EnableWindow(owner, FALSE) == 0;
    g_running = true;

    const int pause = g_pausePerReportMs;
    const ProgressCallback progress = [&state, dialog, pause](std::uint64_t done, std::uint64_t total) {
        PostMessageW(dialog, kProgressMessage, static_cast<WPARAM>(done), static_cast<LPARAM>(total));
        if (pause > 0) Sleep(static_cast<DWORD>(pause));
        return !state.cancelled.load();
    };
    std::thread worker([&work, &progress, dialog] {
        work(progress);
        PostMessageW(dialog, kDoneMessage, 0, 0);
    });
    // The window's messages go on (painting, the dialog); a quit waits for the end.
    std::optional<int> quit;
    MSG message{};
    while (!state.done && GetMessageW(&message, nullptr, 0, 0) != -1) {
        if (message.message == WM_QUIT) {
            quit = static_cast<int>(message.wParam);
            continue;
        }
        if (!IsDialogMessageW(dialog, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    worker.join();

    g_running = false;
    // Enabled before the dialog goes, so that the owner becomes the active window again.
    if (enable) EnableWindow(owner, TRUE);
    DestroyWindow(dialog);
    SetCursor(before);
    if (quit) PostQuitMessage(*quit);
}

}  // namespace tavrin
