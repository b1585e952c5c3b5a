#include "qt/app/ArgumentBytes.h"

#include <QFile>

#include <vector>

namespace tavrin {

namespace {

std::vector<std::string>& Kept() {
    static std::vector<std::string> kept;
    return kept;
}

}  // namespace

void KeepArgumentBytes(int argc, char** argv) { Kept().assign(argv + (argc > 0 ? 1 : 0), argv + argc); }

std::string ArgumentBytes(const QString& argument) {
    const std::vector<std::string>& kept = Kept();
    for (auto bytes = kept.rbegin(); bytes != kept.rend(); ++bytes)
        if (QFile::decodeName(QByteArray::fromStdString(*bytes)) == argument) return *bytes;
    return QFile::encodeName(argument).toStdString();
}

std::vector<std::string> ArgumentBytes(const QStringList& arguments) {
    std::vector<std::string> bytes;
    for (const QString& argument : arguments) bytes.push_back(ArgumentBytes(argument));
    return bytes;
}

}  // namespace tavrin
