#pragma once
// The main window's caption, the same in both shells: the document's title, a mark
// while it is modified, and the frame's title ("a.txt* - Tavrin").
#include <string>
#include <string_view>

namespace tavrin {

// The mark after the title of a modified document.
inline constexpr std::string_view kModifiedMark = "*";

// The frame's title: the first field of the document-template string (IDR_MAINFRAME),
// whose fields are separated by newlines.
std::string FrameTitle(std::string_view documentTemplate);

// mark: kModifiedMark while the document is modified, else empty; a shell that draws
// the mark itself passes its placeholder for it.
std::string Caption(std::string_view documentTitle, std::string_view mark, std::string_view frameTitle);

}  // namespace tavrin
