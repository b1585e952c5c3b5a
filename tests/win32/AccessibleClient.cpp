// An assistive tool in a process of its own, as a screen reader reads a window through
// Microsoft Active Accessibility. The tests start it and read what it wrote (UTF-8):
//   tavrin_accessible_client read WINDOW FILE
//     the window's client object: its role, name, state, child count, first and last
//     child; then each child's id, role, state, the child after it, the child found
//     near the left end of its location, and name; then the focused child and the selected ones
//   tavrin_accessible_client focus WINDOW FILE LAST
//     signals the event "TavrinAccessibleClientReady" once it listens, then hears the
//     focus events of the window's process until one names child LAST, and writes the
//     name of the line each names
#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& text) {
    std::string bytes(text.size() * 3, '\0');
    bytes.resize(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                                              bytes.data(), static_cast<int>(bytes.size()), nullptr,
                                                              nullptr)));
    return bytes;
}

VARIANT Child(long id) {
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

std::string Name(IAccessible* object, long id) {
    BSTR name = nullptr;
    if (object->get_accName(Child(id), &name) != S_OK || name == nullptr) return "<none>";
    const std::string text = Utf8(std::wstring(name, SysStringLen(name)));
    SysFreeString(name);
    return text;
}

long Number(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*), IAccessible* object, long id) {
    VARIANT value;
    VariantInit(&value);
    return (object->*get)(Child(id), &value) == S_OK && value.vt == VT_I4 ? value.lVal : -1;
}

// The child ids a VARIANT answer names: one, none, or an enumeration of them.
std::string Ids(const VARIANT& answer) {
    if (answer.vt == VT_I4) return std::to_string(answer.lVal);
    if (answer.vt != VT_UNKNOWN) return "none";
    std::string ids;
    IEnumVARIANT* children = nullptr;
    if (answer.punkVal->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&children)) == S_OK) {
        VARIANT child;
        ULONG fetched = 0;
        while (children->Next(1, &child, &fetched) == S_OK && fetched == 1)
            ids += (ids.empty() ? "" : ",") + std::to_string(child.lVal);
        children->Release();
    }
    answer.punkVal->Release();
    return ids;
}

std::string Navigate(IAccessible* object, long direction, long id) {
    VARIANT to;
    VariantInit(&to);
    return object->accNavigate(direction, Child(id), &to) == S_OK ? Ids(to) : "none";
}

// The child at a point near the left end of child id's location, half-way down.
std::string HitNearTheStart(IAccessible* object, long id) {
    long x = 0, y = 0, width = 0, height = 0;
    if (object->accLocation(&x, &y, &width, &height, Child(id)) != S_OK) return "none";
    VARIANT hit;
    VariantInit(&hit);
    return object->accHitTest(x + 4, y + height / 2, &hit) == S_OK ? Ids(hit) : "none";
}

int Read(HWND window, FILE* out) {
    IAccessible* list = nullptr;
    if (AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                   reinterpret_cast<void**>(&list)) != S_OK)
        return 2;
    long count = -1;
    list->get_accChildCount(&count);
    std::fprintf(out, "list role=%ld state=%#lx count=%ld first=%s last=%s name=%s\n",
                 Number(&IAccessible::get_accRole, list, 0), Number(&IAccessible::get_accState, list, 0), count,
                 Navigate(list, NAVDIR_FIRSTCHILD, 0).c_str(), Navigate(list, NAVDIR_LASTCHILD, 0).c_str(),
                 Name(list, 0).c_str());
    for (long id = 1; id <= count; ++id)
        std::fprintf(out, "%ld role=%ld state=%#lx next=%s hit=%s name=%s\n", id,
                     Number(&IAccessible::get_accRole, list, id), Number(&IAccessible::get_accState, list, id),
                     Navigate(list, NAVDIR_NEXT, id).c_str(), HitNearTheStart(list, id).c_str(), Name(list, id).c_str());
    VARIANT answer;
    VariantInit(&answer);
    list->get_accFocus(&answer);
    std::fprintf(out, "focus=%s\n", Ids(answer).c_str());
    VariantInit(&answer);
    list->get_accSelection(&answer);
    std::fprintf(out, "selection=%s\n", Ids(answer).c_str());
    list->Release();
    return 0;
}

std::vector<long> heard;  // the child ids of the focus events
long last = 0;  // the child id the events end with

// Only notes the event: a question to the window from here could run while the next
// event comes in.
void CALLBACK OnFocusEvent(HWINEVENTHOOK, DWORD, HWND, LONG object, LONG child, DWORD, DWORD) {
    if (object != OBJID_CLIENT || (!heard.empty() && heard.back() == last)) return;
    heard.push_back(child);
    if (child == last) PostQuitMessage(0);
}

int Listen(HWND window, FILE* out, long lastChild) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    last = lastChild;
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, OnFocusEvent, process, 0,
                                         WINEVENT_OUTOFCONTEXT);
    if (hook == nullptr) return 2;
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);  // the queue the events come to
    HANDLE ready = OpenEventW(EVENT_MODIFY_STATE, FALSE, L"TavrinAccessibleClientReady");
    if (ready != nullptr) {
        SetEvent(ready);
        CloseHandle(ready);
    }
    SetTimer(nullptr, 0, 10000, nullptr);  // gives up after 10 s
    while (GetMessageW(&message, nullptr, 0, 0) > 0 && message.message != WM_TIMER) DispatchMessageW(&message);
    UnhookWinEvent(hook);
    IAccessible* list = nullptr;
    if (AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                   reinterpret_cast<void**>(&list)) != S_OK)
        return 2;
    for (const long child : heard) std::fprintf(out, "focus %ld name=%s\n", child, Name(list, child).c_str());
    list->Release();
    return !heard.empty() && heard.back() == last ? 0 : 3;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 4) return 1;
    const std::wstring mode = argv[1];
    HWND window = reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::wcstoull(argv[2], nullptr, 10)));
    FILE* out = _wfopen(argv[3], L"wb");
    if (out == nullptr) return 1;
    CoInitialize(nullptr);
    const int status = mode == L"read"    ? Read(window, out)
                       : mode == L"focus" && argc > 4 ? Listen(window, out, std::wcstol(argv[4], nullptr, 10))
                                                     : 1;
    std::fclose(out);
    CoUninitialize();
    return status;
}
