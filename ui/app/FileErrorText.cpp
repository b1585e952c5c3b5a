#include "ui/app/FileErrorText.h"

#include <QFile>

#include <cstring>

#include "doc/FileErrorIds.h"
#include "res/resource.h"
#include "ui/resources/ResourceScript.h"

namespace tavrin {

namespace {

QString Text(int id) { return AppResources().String(id); }
QString FromNative(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

}  // namespace

QString FileErrorReasonText(const FileError& error) {
    const int id = ReasonStringId(error);
    if (id != IDS_REASON_SYSTEM) return Text(id);
    return Text(id).arg(error.error).arg(QString::fromLocal8Bit(std::strerror(error.error)));
}

QString FileErrorMessage(const FileError& error, const QString& whatWasKept) {
    QString whatFailed = Text(WhatFailedStringId(error.operation)).arg(FromNative(error.path));
    if (WhatFailedNamesFolder(error.operation)) whatFailed = whatFailed.arg(FromNative(error.folder));
    return whatFailed + QLatin1Char('\n') + Text(IDS_REASON).arg(FileErrorReasonText(error)) + QLatin1Char('\n') +
           whatWasKept;
}

QString SaveFailedMessage(const FileError& error, bool fileExisted) {
    QString kept = Text(KeptAfterSaveStringId(error, fileExisted));
    if (error.fileChanged && !error.keptCopy.empty()) kept = kept.arg(FromNative(error.keptCopy));
    return FileErrorMessage(error, kept);
}

}  // namespace tavrin
