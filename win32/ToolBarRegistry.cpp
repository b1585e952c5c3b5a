#include "win32/ToolBarRegistry.h"

#include "win32/RecentFileRegistry.h"

namespace tavrin {

std::wstring ToolBarKey() { return ApplicationKey() + L"\\ToolBar"; }

std::optional<ToolBarPlace> LoadToolBarPlace() {
    DWORD side = 0, floating = 0;
    RECT rect{};
    DWORD size = sizeof side;
    const std::wstring key = ToolBarKey();
    if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), L"Side", RRF_RT_REG_DWORD, nullptr, &side, &size) !=
            ERROR_SUCCESS ||
        side > static_cast<DWORD>(DockEdge::Right))
        return std::nullopt;
    size = sizeof floating;
    if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), L"Floating", RRF_RT_REG_DWORD, nullptr, &floating, &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    size = sizeof rect;
    if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), L"FloatRect", RRF_RT_REG_BINARY, nullptr, &rect, &size) !=
            ERROR_SUCCESS ||
        size != sizeof rect)
        return std::nullopt;
    return ToolBarPlace{static_cast<DockEdge>(side), floating != 0, rect};
}

bool SaveToolBarPlace(const ToolBarPlace& place) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, ToolBarKey().c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return false;
    const DWORD side = static_cast<DWORD>(place.side);
    const DWORD floating = place.floating ? 1 : 0;
    const bool saved =
        RegSetValueExW(key, L"Side", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&side), sizeof side) ==
            ERROR_SUCCESS &&
        RegSetValueExW(key, L"Floating", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&floating), sizeof floating) ==
            ERROR_SUCCESS &&
        RegSetValueExW(key, L"FloatRect", 0, REG_BINARY, reinterpret_cast<const BYTE*>(&place.floatRect),
                       sizeof place.floatRect) == ERROR_SUCCESS;
    RegCloseKey(key);
    return saved;
}

}  // namespace tavrin
