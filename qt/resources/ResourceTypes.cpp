#include "qt/resources/ResourceTypes.h"

#include "qt/resources/ResourceError.h"

namespace tavrin {

quint16 AcceleratorTable::StoredFlags(qsizetype i) const {
    const quint16 flags = entries.at(i).flags;
    return i == entries.size() - 1 ? quint16(flags | FENDOFTABLE) : flags;
}

int ToolbarResource::ButtonCount() const {
    return int(items.count() - items.count(0));
}

QString VersionInfo::Value(const QString& key) const {
    for (const auto& [name, value] : strings) {
        if (name == key) return value;
    }
    throw ResourceError(QStringLiteral("バージョン情報に「%1」の値がありません。").arg(key));
}

CommandText SplitCommandString(const QString& text) {
    const qsizetype newline = text.indexOf(u'\n');
    if (newline < 0) return {text, QString()};
    return {text.left(newline), text.mid(newline + 1).section(u'\n', 0, 0)};
}

}  // namespace tavrin
