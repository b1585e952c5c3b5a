#pragma once
// The names glibc's iconv knows the document's code pages and Qt's text units by.
#include <bit>

#include "core/CodePage.h"

namespace tavrin {

inline constexpr const char* kIconvUtf16Native =
    std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

inline const char* IconvName(CodePage cp) { return cp == CodePage::Utf8 ? "UTF-8" : "CP932"; }

}  // namespace tavrin
