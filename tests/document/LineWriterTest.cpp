// Writing lines, each followed by CR LF, through the writer's buffer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/FileError.h"
#include "document/LineWriter.h"
#include "tests/document/StringStream.h"

namespace tavrin {
namespace {

using test::StringStream;

TEST(LineWriter, WritesEachLineAsGivenAndCrLfThroughItsBuffer) {
    StringStream stream;
    LineWriter writer(stream);
    std::vector<std::string> lines = {"a\tb \r", "", std::string("x\0y", 3)};
    // Lines as long as a line may be, for megabytes: the buffer is handed on many times.
    for (int i = 0; i < 3000; ++i) lines.push_back(std::string(kMaxLineBytes - i % 7, static_cast<char>('a' + i % 26)));
    lines.push_back("end");
    std::string expected;
    for (const std::string& line : lines) {
        writer.WriteLine(line);
        expected += line + "\r\n";
    }
    EXPECT_LT(stream.output.size(), expected.size());  // the last lines wait in the buffer
    writer.Flush();
    EXPECT_EQ(stream.output, expected);
}

TEST(LineWriter, AFailingStreamReportsItsError) {
    StringStream stream;
    stream.failAfter = 10;
    LineWriter writer(stream);
    writer.WriteLine(std::string(100, 'a'));
    EXPECT_THROW(writer.Flush(), FileException);
}

}  // namespace
}  // namespace tavrin
