#include "win32/RecentFileRegistry.h"

#include <windows.h>

#include <vector>

#include "res/resource.h"
#include "win32/WinText.h"

namespace tavrin {

std::wstring ApplicationKey() {
    return L"Software\\" + ResourceString(IDS_REGISTRY_KEY) + L"\\" + ResourceString(AFX_IDS_APP_TITLE);
}

std::wstring RecentFileKey() { return ApplicationKey() + L"\\" + WidePath(RecentFiles::kSection); }

void LoadRecentFiles(RecentFiles& list) {
    std::vector<std::string> stored;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, RecentFileKey().c_str(), 0, KEY_QUERY_VALUE, &key) == ERROR_SUCCESS) {
        for (int i = 0; i < RecentFiles::kMaxEntries; ++i) {
            const std::wstring name = WidePath(RecentFiles::KeyName(i));
            wchar_t value[MAX_PATH * 4];
            DWORD size = sizeof value;
            if (RegGetValueW(key, nullptr, name.c_str(), RRF_RT_REG_SZ, nullptr, value, &size) == ERROR_SUCCESS)
                stored.push_back(Utf8FromWide(value));
        }
        RegCloseKey(key);
    }
    list.Load(stored);
}

bool SaveRecentFiles(const RecentFiles& list) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, RecentFileKey().c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return false;
    bool saved = true;
    for (int i = 0; i < RecentFiles::kMaxEntries; ++i) {
        const std::wstring name = WidePath(RecentFiles::KeyName(i));
        if (i < static_cast<int>(list.Entries().size())) {
            const std::wstring path = WidePath(list.Entries()[i]);
            saved = RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                                   static_cast<DWORD>((path.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS &&
                    saved;
        } else {
            RegDeleteValueW(key, name.c_str());
        }
    }
    RegCloseKey(key);
    return saved;
}

}  // namespace tavrin
