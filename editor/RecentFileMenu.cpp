#include "editor/RecentFileMenu.h"

namespace tavrin {

std::string RecentFileMenuText(int index, std::string_view path) {
    const int number = index + 1;
    // Past 9 a number has no digit of its own to be the key.
    std::string text = (number <= 9 ? "&" : "") + std::to_string(number) + " ";
    for (const char c : path) {
        if (c == '&') text += '&';
        text += c;
    }
    return text;
}

}  // namespace tavrin
