// A file whose name is not valid UTF-8, named on the command line: the editor opens and
// saves that very file, not the one whose name its decoded text would encode to.
#include "tests/qt/app/EditorFixture.h"

#include <cstdio>

#include "qt/app/ArgumentBytes.h"

namespace tavrin::test {
namespace {

TEST_F(EditorTest, AFileNameThatIsNotUtf8IsOpenedAndSavedByItsBytes) {
    const QByteArray folder = QFile::encodeName(dir_.path());
    std::string name = (folder + "/caf\xe9 1.txt").toStdString();  // Latin-1: not UTF-8
    const QString shown = QFile::decodeName(QByteArray::fromStdString(name));
    const QByteArray lookalike = QFile::encodeName(shown);  // "caf" U+FFFD " 1.txt"
    ASSERT_NE(lookalike.toStdString(), name);
    // QTemporaryDir cannot remove what Qt cannot name.
    const struct Removal {
        const std::string& path;
        ~Removal() { std::remove(path.c_str()); }
    } removal{name};
    FILE* out = std::fopen(name.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fputs("a 1\r\nb 2\r\n", out);
    std::fclose(out);
    out = std::fopen(lookalike.constData(), "wb");
    ASSERT_NE(out, nullptr);
    std::fputs("lookalike\r\n", out);
    std::fclose(out);

    char program[] = "tavrin";
    char* argv[] = {program, name.data(), nullptr};
    KeepArgumentBytes(2, argv);
    const bool started = Start({shown});
    KeepArgumentBytes(0, nullptr);
    ASSERT_TRUE(started);
    EXPECT_EQ(Lines(), (QStringList{"a 1", "b 2"}));
    EXPECT_TRUE(ShownCaption().startsWith(QStringLiteral("caf\uFFFD 1.txt"))) << ShownCaption().toStdString();

    SelectLines(0, 0);
    Key(Qt::Key_D, Qt::ControlModifier);
    Key(Qt::Key_S, Qt::ControlModifier);
    std::string saved(64, '\0');
    out = std::fopen(name.c_str(), "rb");
    ASSERT_NE(out, nullptr);
    saved.resize(std::fread(saved.data(), 1, saved.size(), out));
    std::fclose(out);
    EXPECT_EQ(saved, "b 2\r\na 1\r\n");
    EXPECT_EQ(ReadFile(QFile::decodeName(lookalike)), "lookalike\r\n");
}

}  // namespace
}  // namespace tavrin::test
