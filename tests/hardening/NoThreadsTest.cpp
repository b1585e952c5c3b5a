// Long commands and saves share their work out to threads. Where no thread can be
// started (here: the address space has no room for a thread's stack), the calling
// thread does every range itself, and the result is the same.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <fstream>
#include <string>

#include "cli/ThreadTeam.h"
#include "core/EditCommands.h"
#include "doc/RenumDoc.h"
#include "tests/hardening/HardeningSupport.h"

namespace tavrin::hardening {
namespace {

constexpr int kLines = 300'000;  // several ranges

// The address space this process has mapped, from /proc/self/status.
rlim_t MappedBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string key; status >> key;) {
        if (key == "VmSize:") {
            rlim_t kilobytes = 0;
            status >> kilobytes;
            return kilobytes << 10;
        }
    }
    return 0;
}

TEST(NoThreadsTest, TheCallingThreadDoesEveryRangeWhereNoThreadCanStart) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit would allow";
#endif
    OpenTempFolder folder;
    const std::string path = folder / "lines.txt";
    CListCtrl list;
    for (int i = 0; i < kLines; ++i) {
        list.InsertItem(i, (i % 7 == 0 ? "no digit " : "line ") + std::string(i % 40, '-') + std::to_string(i));
        if (i % 3 != 0) list.SetItemState(i, LVIS_SELECTED, LVIS_SELECTED);
    }
    // What renumbering from 5 by 3 gives, line by line.
    std::string expected;
    std::uint32_t number = 5;
    for (int i = 0; i < kLines; ++i) {
        std::string text(list.GetItemText(i));
        char out[kLineBufferSize];
        std::size_t length = 0;
        if (i % 3 != 0 && RenumberLine(text, CodePage::Cp932, number, false, out, length)) {
            text.assign(out, length);
            number += 3;
        }
        expected += text + "\r\n";
    }
    CRenumDoc doc;
    doc.SetListCtrl(&list);
    const int status = RunInChild([&] {
        // Room for the work's buffers, none for an 8 MB stack.
        const rlim_t room = MappedBytes() + (rlim_t{6} << 20);
        const rlimit limit{room, room};
        if (setrlimit(RLIMIT_AS, &limit) != 0) return 2;
        if (!Renumber(list, CodePage::Cp932, RenumberOptions{5, 3, false})) return 3;
        return doc.SaveFile(path) ? 4 : 0;
    });
    ASSERT_EQ(status, 0);
    const std::string saved = ReadBytes(path);
    EXPECT_EQ(saved.size(), expected.size());
    EXPECT_TRUE(saved == expected) << "the saved lines differ from one walk's";
}

TEST(NoThreadsTest, TheCallingThreadDoesEveryPartOfATeamsTaskWhereNoThreadCanStart) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit would allow";
#endif
    const int status = RunInChild([] {
        const rlim_t room = MappedBytes() + (rlim_t{6} << 20);
        const rlimit limit{room, room};
        if (setrlimit(RLIMIT_AS, &limit) != 0) return 2;
        cli::ThreadTeam team(8);
        if (team.Members() != 1) return 3;
        int sum = 0;
        team.Run(5, [&](std::size_t i) { sum += static_cast<int>(i) + 1; });
        return sum == 15 ? 0 : 4;
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace tavrin::hardening
