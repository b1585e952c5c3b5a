#include "ui/app/FileErrorText.h"

#include <QFile>

#include <cstring>

#include "doc/FileErrorIds.h"
#include "res/resource.h"
#include "ui/resources/ResourceScript.h"

namespace tavrin {

namespace {

QString Text(int id) { return AppResources().String(id); }

}  // namespace

QString FileErrorReasonText(const FileError& error) {
    const int id = ReasonStringId(error);
    if (id != IDS_REASON_SYSTEM) return Text(id);
    return Text(id).arg(error.error).arg(QString::fromLocal8Bit(std::strerror(error.error)));
}

QString FileErrorMessage(const FileError& error, const QString& whatWasKept) {
    const QString path = QFile::decodeName(QByteArray::fromStdString(error.path));
    return Text(WhatFailedStringId(error.operation)).arg(path) + QLatin1Char('\n') +
           Text(IDS_REASON).arg(FileErrorReasonText(error)) + QLatin1Char('\n') + whatWasKept;
}

QString SaveFailedMessage(const FileError& error, bool fileExisted) {
    return FileErrorMessage(error, Text(KeptAfterSaveStringId(error, fileExisted)));
}

}  // namespace tavrin
