#include "qt/app/NativeNames.h"

#include <QByteArray>
#include <QFile>

namespace tavrin {

QString ShownName(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

std::string NameBytes(const QString& name) { return QFile::encodeName(name).toStdString(); }

}  // namespace tavrin
