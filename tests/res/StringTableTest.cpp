// The string table of the program's resources: every id, its value in resource.h,
// and its exact text.
#include <gtest/gtest.h>

#include "tests/res/QtPrinters.h"

#include "res/resource.h"
#include "ui/resources/ResourceScript.h"

namespace tavrin {
namespace {

// Holds the whole expected string table as rows of id, number, name and text, and checks the
// loaded resources against it in both directions: each row must be found with its exact text, and
// the loaded ids must be the rows' ids and no others. Further tests look at half-width characters,
// at the error for an id that has no string, and at how SplitCommandString() divides a command's
// string into prompt and tooltip. Adding, removing or rewording a string in the resources means
// changing its row here too.
struct StringRow {
    int headerId;  // the id as resource.h defines it
    int value;     // the id's number
    // Looked up with Symbol(), and shown in a failure so that the row can be found.
    const char* name;
    // Compared as stored: %1 and %2 are still unfilled placeholders, and in command strings a line
    // break divides the prompt from the tooltip.
    const char* text;  // UTF-8
};

// Rows stand in ascending order of value, each value once, because the test of the ids compares
// them as a list in this order. A new string goes in at its sorted place, not at the end. Gaps
// count as well: there is no row for 206, so a loaded string with that id would fail the test.
const StringRow kStrings[] = {
        {IDS_REGISTRY_KEY, 1, "IDS_REGISTRY_KEY", "Morrowen"},
        {IDR_MAINFRAME, 101, "IDR_MAINFRAME", "Tavrin\n\ntvrn\n\n\ntavrin.Document\ntavrin Document"},
        {IDS_UNTITLED, 201, "IDS_UNTITLED", "無題"},
        {IDS_OPEN_TITLE, 202, "IDS_OPEN_TITLE", "開く"},
        {IDS_SAVE_AS_TITLE, 203, "IDS_SAVE_AS_TITLE", "名前を付けて保存"},
        {IDS_ALL_FILES_FILTER, 204, "IDS_ALL_FILES_FILTER", "すべてのファイル (*)"},
        {IDS_ASK_SAVE_CHANGES, 205, "IDS_ASK_SAVE_CHANGES", "「%1」は変更されています。変更を保存しますか?"},
        {IDS_DIALOG_FAILED, 207, "IDS_DIALOG_FAILED", "ダイアログを開けませんでした。編集中の内容はそのままです。\n%1"},
        {IDS_OPEN_FAILED, 210, "IDS_OPEN_FAILED", "ファイル「%1」を開けませんでした。"},
        {IDS_READ_FAILED, 211, "IDS_READ_FAILED", "ファイル「%1」を読み込めませんでした。"},
        {IDS_WRITE_FAILED, 212, "IDS_WRITE_FAILED", "ファイル「%1」に書き込めませんでした。"},
        {IDS_REPLACE_FAILED, 213, "IDS_REPLACE_FAILED", "ファイル「%1」を新しい内容に置き換えられませんでした。"},
        {IDS_REASON, 214, "IDS_REASON", "理由: %1。"},
        {IDS_KEPT_DOCUMENT, 220, "IDS_KEPT_DOCUMENT", "表示中の文書はそのままです。"},
        {IDS_KEPT_DROPPED_RECENT, 221, "IDS_KEPT_DROPPED_RECENT", "表示中の文書はそのままです。このファイルは、ファイル メニューの最近使ったファイルの一覧から外しました。"},
        {IDS_KEPT_QUITTING, 222, "IDS_KEPT_QUITTING", "Tavrin を終了します。"},
        {IDS_KEPT_FILE, 223, "IDS_KEPT_FILE", "ファイルは元のままです。編集中の内容もそのまま残っています。"},
        {IDS_KEPT_FILE_CHANGED, 224, "IDS_KEPT_FILE_CHANGED", "ファイルは途中まで書き換わっているおそれがあります。編集中の内容はそのまま残っているので、もう一度保存するか、別の名前で保存してください。"},
        {IDS_REASON_NOT_REGULAR, 230, "IDS_REASON_NOT_REGULAR", "通常のファイルではありません (フォルダ、デバイスなど)"},
        {IDS_REASON_TOO_LARGE, 231, "IDS_REASON_TOO_LARGE", "ファイルが大きすぎてメモリに入りません"},
        {IDS_REASON_SYSTEM, 232, "IDS_REASON_SYSTEM", "システムのエラー %1 (%2)"},
        {IDS_REASON_NOT_FOUND, 233, "IDS_REASON_NOT_FOUND", "ファイルまたはフォルダが見つかりません"},
        {IDS_REASON_ACCESS, 234, "IDS_REASON_ACCESS", "アクセスが許可されていません"},
        {IDS_REASON_IS_FOLDER, 235, "IDS_REASON_IS_FOLDER", "フォルダです"},
        {IDS_REASON_NOT_FOLDER, 236, "IDS_REASON_NOT_FOLDER", "パスの途中にフォルダでないものがあります"},
        {IDS_REASON_DISK_FULL, 237, "IDS_REASON_DISK_FULL", "ディスクの空き容量が足りません"},
        {IDS_REASON_QUOTA, 238, "IDS_REASON_QUOTA", "ディスクの使用量が上限に達しています"},
        {IDS_REASON_READ_ONLY_FS, 239, "IDS_REASON_READ_ONLY_FS", "読み取り専用のファイルシステムです"},
        {IDS_REASON_FILE_TOO_BIG, 240, "IDS_REASON_FILE_TOO_BIG", "ファイルが大きすぎます"},
        {IDS_REASON_NAME_TOO_LONG, 241, "IDS_REASON_NAME_TOO_LONG", "ファイル名が長すぎます"},
        {IDS_REASON_LINK_LOOP, 242, "IDS_REASON_LINK_LOOP", "シンボリックリンクが多すぎるか、循環しています"},
        {IDS_REASON_TOO_MANY_OPEN, 243, "IDS_REASON_TOO_MANY_OPEN", "開いているファイルが多すぎます"},
        {IDS_REASON_IO, 244, "IDS_REASON_IO", "入出力エラーが起きました"},
        {IDS_REASON_BUSY, 245, "IDS_REASON_BUSY", "ファイルが使用中です"},
        {IDS_REASON_NO_MEMORY, 246, "IDS_REASON_NO_MEMORY", "メモリが足りません"},
        {IDS_REASON_READ_ONLY, 247, "IDS_REASON_READ_ONLY", "読み取り専用のファイルです"},
        {IDS_REASON_SHARING, 248, "IDS_REASON_SHARING", "ほかのプログラムがファイルを使っています"},
        {ID_EDIT_MOVEUP, 32771, "ID_EDIT_MOVEUP", "上げる(Ctrl+U)\n上げる(Ctrl+U)"},
        {ID_EDIT_MOVEDOWN, 32772, "ID_EDIT_MOVEDOWN", "下げる(Ctrl+D)\n下げる(Ctrl+D)"},
        {ID_EDIT_DELETELINES, 32773, "ID_EDIT_DELETELINES", "削除(Del)\n削除(Del)"},
        {ID_EDIT_RENUMBER, 32774, "ID_EDIT_RENUMBER", "番号を振り直す(Ctrl+R)\n番号を振り直す(Ctrl+R)"},
        {IDS_USAGE, 40001, "IDS_USAGE",
         "使い方: tavrin [ファイル]\n       tavrin [--] ファイル\n       tavrin --help | --version\n\n"
         "ファイルを開いて編集します。ファイルを指定しないと、無題の文書で始まります。\n"
         "  --help     この説明を表示して終了します\n  --version  バージョンを表示して終了します\n"
         "  --         これより後ろはオプションではなくファイル名です (- で始まる名前に)\n"},
        {IDS_UNKNOWN_OPTION, 40002, "IDS_UNKNOWN_OPTION", "tavrin: 「%1」というオプションはありません。\n"},
        {IDS_UNDO_DROPPED, 40003, "IDS_UNDO_DROPPED", "履歴がメモリの上限に達したので、古い操作は元に戻せなくなりました"},
        {IDS_NUMBER_EMPTY, 40004, "IDS_NUMBER_EMPTY",
         "番号を入れて下さい。0 から 4294967295 までの整数を半角数字で入れます。番号は %1 のまま変わっていません。"},
        {IDS_NUMBER_INVALID, 40005, "IDS_NUMBER_INVALID",
         "「%1」は番号として使えません。0 から 4294967295 までの整数を半角数字で入れて下さい。"
         "番号は %2 のまま変わっていません。"},
        {IDS_SAVE_NOTHING_WRITTEN, 40006, "IDS_SAVE_NOTHING_WRITTEN",
         "ファイルは作られず、何も書き込まれていません。編集中の内容はそのまま残っています。"},
        {IDS_CANCELLED, 40007, "IDS_CANCELLED", "取り消されました"},
        {IDS_OPENING, 40008, "IDS_OPENING", "ファイル「%1」を読み込んでいます..."},
        {IDS_SAVING, 40009, "IDS_SAVING", "ファイル「%1」を保存しています..."},
        {IDS_PROGRESS_BYTES, 40010, "IDS_PROGRESS_BYTES", "%1 / %2"},
        {IDS_CHANGED_ASK_OVERWRITE, 40101, "IDS_CHANGED_ASK_OVERWRITE",
         "「%1」は、開いた後か前回の保存の後に、ほかのプログラムによって変更されています。\n保存すると、その変更は失われます。"
         "上書きして保存しますか?\n「いいえ」を選ぶと、ファイルも編集中の内容もそのまま残ります。"},
        {IDS_CHANGED_ASK_RELOAD, 40102, "IDS_CHANGED_ASK_RELOAD",
         "「%1」は、ほかのプログラムによって変更されました。\nファイルを読み込み直しますか?\n「いいえ」を選ぶと、表示中の内容がそのまま残ります。"},
        {IDS_CHANGED_WHILE_EDITED, 40103, "IDS_CHANGED_WHILE_EDITED",
         "「%1」は、ほかのプログラムによって変更されました。\n編集中の内容はそのまま残っています。保存するときに、上書きしてよいかを確かめます。"},
        {IDS_SETTINGS_NOT_A_FILE, 40104, "IDS_SETTINGS_NOT_A_FILE",
         "設定ファイル「%1」は通常のファイルではないので、読み込みませんでした。\n最近使ったファイルの一覧は空で始まり、この一覧は保存されません。"},
        {IDS_TEMPORARY_NOT_MADE, 40105, "IDS_TEMPORARY_NOT_MADE", "ファイル「%1」を保存するための一時ファイルを、フォルダ「%2」に作れませんでした。"},
        {IDS_OLD_COPY_NOT_MADE, 40106, "IDS_OLD_COPY_NOT_MADE", "ファイル「%1」を上書きする前に、元の内容の控えをフォルダ「%2」に作れませんでした。"},
        {IDS_NOT_KEPT, 40107, "IDS_NOT_KEPT", "ファイルの所有者、グループ、アクセス権の一覧または拡張属性を新しいファイルに引き継げません"},
        {IDS_OLD_CONTENT_KEPT, 40108, "IDS_OLD_CONTENT_KEPT", "ファイルは途中まで書き換わっているおそれがあります。元の内容は「%1」に残してあります。編集中の内容もそのまま残っているので、もう一度保存するか、別の名前で保存してください。"},
        {AFX_IDS_APP_TITLE, 57344, "AFX_IDS_APP_TITLE", "tavrin"},
        {AFX_IDS_IDLEMESSAGE, 57345, "AFX_IDS_IDLEMESSAGE", "ﾚﾃﾞｨ"},
        {ID_FILE_OPEN, 57601, "ID_FILE_OPEN", "既存のﾌｧｲﾙを開く(Ctrl+O)\n開く(Ctrl+O)"},
        {ID_FILE_CLOSE, 57602, "ID_FILE_CLOSE", "作業中のﾌｧｲﾙを閉じる\n閉じる"},
        {ID_FILE_SAVE, 57603, "ID_FILE_SAVE", "作業中のﾌｧｲﾙを保存(Ctrl+S)\n保存(Ctrl+S)"},
        {ID_FILE_SAVE_AS, 57604, "ID_FILE_SAVE_AS", "作業中のﾌｧｲﾙに名前を付けて保存(Ctrl+A)\n名前をつけて保存(Ctrl+A)"},
        {ID_FILE_MRU_FILE1, 57616, "ID_FILE_MRU_FILE1", "指定のﾌｧｲﾙを開く"},
        {ID_FILE_MRU_FILE2, 57617, "ID_FILE_MRU_FILE2", "指定のﾌｧｲﾙを開く"},
        {ID_FILE_MRU_FILE3, 57618, "ID_FILE_MRU_FILE3", "指定のﾌｧｲﾙを開く"},
        {ID_FILE_MRU_FILE4, 57619, "ID_FILE_MRU_FILE4", "指定のﾌｧｲﾙを開く"},
        {ID_FILE_MRU_FILE5, 57620, "ID_FILE_MRU_FILE5", "指定のﾌｧｲﾙを開く"},
        {ID_FILE_MRU_FILE6, 57621, "ID_FILE_MRU_FILE6", "指定のﾌｧｲﾙを開く"},
        {ID_FILE_MRU_FILE7, 57622, "ID_FILE_MRU_FILE7", "指定のﾌｧｲﾙを開く"},
        {ID_FILE_MRU_FILE8, 57623, "ID_FILE_MRU_FILE8", "指定のﾌｧｲﾙを開く"},
        {ID_FILE_MRU_FILE9, 57624, "ID_FILE_MRU_FILE9", "指定のﾌｧｲﾙを開く"},
        {ID_EDIT_UNDO, 57643, "ID_EDIT_UNDO", "直前に行った動作を元に戻す\n元に戻す"},
        {ID_EDIT_REDO, 57644, "ID_EDIT_REDO", "直前に行った動作を繰り返す\nやり直し"},
        {ID_APP_ABOUT, 57664, "ID_APP_ABOUT", "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示\nﾊﾞｰｼﾞｮﾝ情報"},
        {ID_APP_EXIT, 57665, "ID_APP_EXIT", "ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示\n終了"},
        {ID_INDICATOR_LINES, 59152, "ID_INDICATOR_LINES", "%1 / %2 行"},
        {ID_VIEW_TOOLBAR, 59392, "ID_VIEW_TOOLBAR", "ﾂｰﾙ ﾊﾞｰの表示/非表示\nﾂｰﾙ ﾊﾞｰの表示/非表示"},
        {ID_VIEW_STATUS_BAR, 59393, "ID_VIEW_STATUS_BAR", "ｽﾃｰﾀｽ ﾊﾞｰの表示/非表示\nｽﾃｰﾀｽ ﾊﾞｰの表示/非表示"},
        {AFX_IDS_SCSIZE, 61184, "AFX_IDS_SCSIZE", "ｳｨﾝﾄﾞｳのｻｲｽﾞを変更"},
        {AFX_IDS_SCMOVE, 61185, "AFX_IDS_SCMOVE", "ｳｨﾝﾄﾞｳの位置を変更"},
        {AFX_IDS_SCMINIMIZE, 61186, "AFX_IDS_SCMINIMIZE", "ｳｨﾝﾄﾞｳをｱｲｺﾝ化する"},
        {AFX_IDS_SCMAXIMIZE, 61187, "AFX_IDS_SCMAXIMIZE", "ｳｨﾝﾄﾞｳを最大表示にする"},
        {AFX_IDS_SCNEXTWINDOW, 61188, "AFX_IDS_SCNEXTWINDOW", "次のｳｨﾝﾄﾞｳに切り替える"},
        {AFX_IDS_SCPREVWINDOW, 61189, "AFX_IDS_SCPREVWINDOW", "前のｳｨﾝﾄﾞｳに切り替える"},
        {AFX_IDS_SCCLOSE, 61190, "AFX_IDS_SCCLOSE", "作業中のｳｨﾝﾄﾞｳを閉じ、変更したﾌｧｲﾙの保存を指示"},
        {AFX_IDS_SCRESTORE, 61202, "AFX_IDS_SCRESTORE", "ｳｨﾝﾄﾞｳを通常のｻｲｽﾞに戻す"},
        {AFX_IDS_SCTASKLIST, 61203, "AFX_IDS_SCTASKLIST", "ｱﾌﾟﾘｹｰｼｮﾝの切り替え"},
};

TEST(StringTable, HoldsEveryStringWithItsExactText) {
    const ResourceScript& res = AppResources();
    for (const StringRow& row : kStrings) {
        // Names the row in a failure; without it, a mismatch would show only the two values and
        // not which of the many strings they belong to.
        SCOPED_TRACE(row.name);
        // resource.h gives the number when the test is compiled, while Symbol() gives the one the
        // loader knows at run time. Comparing both with the literal value catches a renumbering on
        // either side, and also one made on both sides at once, which comparing them with each
        // other would miss.
        EXPECT_EQ(row.headerId, row.value);
        EXPECT_EQ(res.Symbol(QString::fromLatin1(row.name)), row.value);
        // Looked up by the literal value rather than by headerId, so a wrong number in the header
        // fails its own check and does not also turn up as a wrong text.
        EXPECT_EQ(res.String(row.value), QString::fromUtf8(row.text));
    }
}

// The other half of the test above, which would still pass if the resources held strings that have
// no row.
TEST(StringTable, HoldsNoOtherStringsAndKeepsIdOrder) {
    QList<int> expected;
    for (const StringRow& row : kStrings) expected.append(row.value);
    // Comparing whole lists checks number, values and order at once: a string too many, one
    // missing, or keys out of ascending order each make the lists differ.
    EXPECT_EQ(AppResources().Strings().keys(), expected);
}

TEST(StringTable, HalfWidthKatakanaStaysHalfWidth) {
    // ﾚﾃﾞｨ is four characters of the half-width block U+FF61..U+FF9F.
    const QString idle = AppResources().String(AFX_IDS_IDLEMESSAGE);
    // The voiced mark ﾞ is a character of its own in half-width text: ﾚ, ﾃ, ﾞ, ｨ. Normalized to
    // full width, ﾃ and ﾞ would merge into デ and leave three characters, so the size alone already
    // shows such a conversion.
    ASSERT_EQ(idle.size(), 4);
    // The cast makes a failure print the code as a number, such as 65434 for ﾚ (U+FF9A).
    for (QChar c : idle) EXPECT_TRUE(c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F) << int(c.unicode());
}

TEST(StringTable, MissingIdIsAnErrorNamingIt) {
    try {
        // Any number without a row in kStrings would do; 4242 lies in the wide gap between 248 and
        // 32771. If a string ever takes this id, the test needs another.
        AppResources().String(4242);
        // Reached only if the lookup returned, so an empty string handed back for a missing id
        // counts as a failure.
        FAIL() << "no error";
    } catch (const ResourceError& e) {
        // Only the number is looked for, which leaves the wording of the message free to change.
        EXPECT_TRUE(e.Message().contains(u"4242")) << e.what();
    }
}

TEST(CommandString, SplitsPromptAndTooltip) {
    // Both parts of this string are the same, so this case shows that it is cut at the line break,
    // but not which part goes where.
    const CommandText renumber = SplitCommandString(AppResources().String(ID_EDIT_RENUMBER));
    EXPECT_EQ(renumber.prompt, QString::fromUtf8("番号を振り直す(Ctrl+R)"));
    EXPECT_EQ(renumber.tooltip, QString::fromUtf8("番号を振り直す(Ctrl+R)"));

    // Here the two parts differ, so a swap of prompt and tooltip would show. They also differ in
    // spelling, 付けて in the prompt and つけて in the tooltip; both are the stored text and should not
    // be made alike here.
    const CommandText saveAs = SplitCommandString(AppResources().String(ID_FILE_SAVE_AS));
    EXPECT_EQ(saveAs.prompt, QString::fromUtf8("作業中のﾌｧｲﾙに名前を付けて保存(Ctrl+A)"));
    EXPECT_EQ(saveAs.tooltip, QString::fromUtf8("名前をつけて保存(Ctrl+A)"));

    // With no line break in the string, the whole text is the prompt and the tooltip stays empty,
    // rather than repeating the prompt.
    const CommandText promptOnly = SplitCommandString(AppResources().String(ID_FILE_MRU_FILE1));
    EXPECT_EQ(promptOnly.prompt, QString::fromUtf8("指定のﾌｧｲﾙを開く"));
    EXPECT_TRUE(promptOnly.tooltip.isEmpty());

    // The document-template string: the window title is its first field.
    const CommandText title = SplitCommandString(AppResources().String(IDR_MAINFRAME));
    EXPECT_EQ(title.prompt, u"Tavrin");
    // The string begins "Tavrin\n\ntvrn", so its second field is empty. An empty tooltip shows
    // that the field ends at the next line break: taking all the rest would give "\ntvrn" and what
    // follows it.
    EXPECT_TRUE(title.tooltip.isEmpty());
}

}  // namespace
}  // namespace tavrin
