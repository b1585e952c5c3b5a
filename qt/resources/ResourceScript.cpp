#include "qt/resources/ResourceScript.h"

#include <QFile>

#include "qt/resources/ScriptConstants.h"
#include "qt/resources/ScriptParser.h"
#include "qt/resources/ScriptPreprocessor.h"

namespace tavrin {

namespace {

template <typename T>
const T& Find(const QMap<int, T>& map, int id, const QString& script, const QString& kind) {
    const auto found = map.constFind(id);
    if (found == map.constEnd()) {
        throw ResourceError(QStringLiteral("リソース %1 に%2 %3 がありません。").arg(script, kind).arg(id));
    }
    return *found;
}

}  // namespace

ResourceScript ResourceScript::Parse(const QByteArray& text, const QString& name) {
    ResourceScript script;
    script.name_ = name;
    script.contents_.symbols = BuiltInSymbols();
    const QList<Token> tokens = Preprocess(text, name, script.contents_.symbols);
    ScriptParser(tokens, script.contents_).Run();
    return script;
}

qint64 ResourceScript::Symbol(const QString& name) const {
    const auto found = contents_.symbols.constFind(name);
    if (found == contents_.symbols.constEnd()) {
        throw ResourceError(QStringLiteral("リソース %1 に名前「%2」の定義がありません。").arg(name_, name));
    }
    return *found;
}

QString ResourceScript::String(int id) const { return Find(contents_.strings, id, name_, QStringLiteral("文字列")); }

const MenuResource& ResourceScript::Menu(int id) const {
    return Find(contents_.menus, id, name_, QStringLiteral("メニュー"));
}

const AcceleratorTable& ResourceScript::Accelerators(int id) const {
    return Find(contents_.accelerators, id, name_, QStringLiteral("アクセラレータ表"));
}

const ToolbarResource& ResourceScript::Toolbar(int id) const {
    return Find(contents_.toolbars, id, name_, QStringLiteral("ツールバー"));
}

const DialogTemplate& ResourceScript::Dialog(int id) const {
    return Find(contents_.dialogs, id, name_, QStringLiteral("ダイアログ"));
}

const VersionInfo& ResourceScript::Version(int id) const {
    return Find(contents_.versions, id, name_, QStringLiteral("バージョン情報"));
}

const QString& ResourceScript::BitmapFile(int id) const {
    return Find(contents_.bitmaps, id, name_, QStringLiteral("ビットマップ"));
}

const QString& ResourceScript::IconFile(int id) const {
    return Find(contents_.icons, id, name_, QStringLiteral("アイコン"));
}

const ResourceScript& AppResources() {
    static const ResourceScript script = [] {
        const QString name = QStringLiteral("tavrin.rc");
        QFile file(QStringLiteral(":/res/") + name);
        if (!file.open(QIODevice::ReadOnly)) {
            throw ResourceError(QStringLiteral("埋め込まれたリソース %1 が読めません。").arg(name));
        }
        return ResourceScript::Parse(file.readAll(), name);
    }();
    return script;
}

const StringTable& ResourceStrings() {
    static const class : public StringTable {
    public:
        std::string String(unsigned id) const override { return AppResources().String(static_cast<int>(id)).toStdString(); }
    } strings;
    return strings;
}

}  // namespace tavrin
