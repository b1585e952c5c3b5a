#include "editor/Caption.h"

namespace tavrin {

std::string FrameTitle(std::string_view documentTemplate) {
    return std::string(documentTemplate.substr(0, documentTemplate.find('\n')));
}

std::string Caption(std::string_view documentTitle, std::string_view mark, std::string_view frameTitle) {
    std::string caption;
    caption.reserve(documentTitle.size() + mark.size() + 3 + frameTitle.size());
    caption.append(documentTitle).append(mark).append(" - ").append(frameTitle);
    return caption;
}

}  // namespace tavrin
