// A file whose name is not valid UTF-8, named on the command line: the editor opens and
// saves that very file, not the one whose name its decoded text would encode to, and
// keeps it in the recent-file list by its bytes.
#include "tests/qt/app/EditorFixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <cstdio>

#include "qt/app/ArgumentBytes.h"

namespace tavrin::test {
namespace {

class ByteNamesTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        name_ = (QFile::encodeName(dir_.path()) + "/caf\xe9 1.txt").toStdString();  // Latin-1: not UTF-8
        shown_ = QFile::decodeName(QByteArray::fromStdString(name_));
        lookalike_ = QFile::encodeName(shown_);  // "caf" U+FFFD " 1.txt"
        ASSERT_NE(lookalike_.toStdString(), name_);
        WriteBytes(name_, "a 1\r\nb 2\r\n");
        WriteBytes(lookalike_.toStdString(), "lookalike\r\n");
    }
    // QTemporaryDir cannot remove what Qt cannot name.
    void TearDown() override {
        EditorTest::TearDown();
        std::remove(name_.c_str());
    }
    static void WriteBytes(const std::string& path, const char* bytes) {
        FILE* out = std::fopen(path.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fputs(bytes, out);
        std::fclose(out);
    }
    std::string ReadBytes() const {
        std::string saved(64, '\0');
        FILE* in = std::fopen(name_.c_str(), "rb");
        if (in == nullptr) return "<unreadable>";
        saved.resize(std::fread(saved.data(), 1, saved.size(), in));
        std::fclose(in);
        return saved;
    }
    bool StartOnTheFile() {
        char program[] = "tavrin";
        char* argv[] = {program, name_.data(), nullptr};
        KeepArgumentBytes(2, argv);
        const bool started = Start({shown_});
        KeepArgumentBytes(0, nullptr);
        return started;
    }
    QAction* FirstRecentItem() const {
        for (QAction* action : Frame()->menuBar()->actions().constFirst()->menu()->actions())
            if (action->isVisible() && action->text().startsWith(QStringLiteral("&1 "))) return action;
        return nullptr;
    }

    std::string name_;
    QString shown_;
    QByteArray lookalike_;
};

TEST_F(ByteNamesTest, AFileNameThatIsNotUtf8IsOpenedAndSavedByItsBytes) {
    ASSERT_TRUE(StartOnTheFile());
    EXPECT_EQ(Lines(), (QStringList{"a 1", "b 2"}));
    EXPECT_TRUE(ShownCaption().startsWith(QStringLiteral("caf\uFFFD 1.txt"))) << ShownCaption().toStdString();

    SelectLines(0, 0);
    Key(Qt::Key_D, Qt::ControlModifier);
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadBytes(), "b 2\r\na 1\r\n");
    EXPECT_EQ(ReadFile(QFile::decodeName(lookalike_)), "lookalike\r\n");
}

TEST_F(ByteNamesTest, AFileNameThatIsNotUtf8StaysInTheRecentFilesAndOpensFromThere) {
    ASSERT_TRUE(StartOnTheFile());
    Restart();
    QAction* item = FirstRecentItem();
    ASSERT_NE(item, nullptr);
    // Shown with the caption's replacement character; chosen, it opens the very file.
    EXPECT_TRUE(item->text().endsWith(QStringLiteral("caf\uFFFD 1.txt"))) << item->text().toStdString();
    item->trigger();
    EXPECT_EQ(Lines(), (QStringList{"a 1", "b 2"}));
    EXPECT_TRUE(ShownCaption().startsWith(QStringLiteral("caf\uFFFD 1.txt"))) << ShownCaption().toStdString();
}

}  // namespace
}  // namespace tavrin::test
