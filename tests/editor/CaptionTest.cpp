// The main window's caption.
#include <gtest/gtest.h>

#include "editor/Caption.h"

namespace tavrin {
namespace {

TEST(Caption, IsTheTitleWithItsMarkAndTheFrameTitleFromTheTemplate) {
    const std::string frame = FrameTitle("Tavrin\n\ntvrn\n\n\ntavrin.Document\ntavrin Document");
    EXPECT_EQ(frame, "Tavrin");
    EXPECT_EQ(FrameTitle("Tavrin"), "Tavrin") << "a template of one field";
    const struct {
        const char* title;
        std::string_view mark;
        const char* caption;
    } cases[] = {
        {"a.txt", "", "a.txt - Tavrin"},
        {"a.txt", kModifiedMark, "a.txt* - Tavrin"},
        {"無題", "", "無題 - Tavrin"},
        {"無題", kModifiedMark, "無題* - Tavrin"},
        {"a - b.txt", "[*]", "a - b.txt[*] - Tavrin"},  // a placeholder the shell fills
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(Caption(c.title, c.mark, frame), c.caption);
    }
}

}  // namespace
}  // namespace tavrin
