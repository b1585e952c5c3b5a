#include "ui/app/FileErrorText.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include "res/resource.h"
#include "ui/resources/ResourceScript.h"

namespace tavrin {

namespace {

QString FromNative(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

QString SystemReason(int error) {
    switch (error) {
    case ENOENT: return QStringLiteral("ファイルまたはフォルダが見つかりません");
    case EACCES:
    case EPERM: return QStringLiteral("アクセスが許可されていません");
    case EISDIR: return QStringLiteral("フォルダです");
    case ENOTDIR: return QStringLiteral("パスの途中にフォルダでないものがあります");
    case ENOSPC: return QStringLiteral("ディスクの空き容量が足りません");
    case EDQUOT: return QStringLiteral("ディスクの使用量が上限に達しています");
    case EROFS: return QStringLiteral("読み取り専用のファイルシステムです");
    case EFBIG: return QStringLiteral("ファイルが大きすぎます");
    case ENAMETOOLONG: return QStringLiteral("ファイル名が長すぎます");
    case ELOOP: return QStringLiteral("シンボリックリンクが多すぎるか、循環しています");
    case EMFILE:
    case ENFILE: return QStringLiteral("開いているファイルが多すぎます");
    case EIO: return QStringLiteral("入出力エラーが起きました");
    case EBUSY:
    case ETXTBSY: return QStringLiteral("ファイルが使用中です");
    case ENOMEM: return QStringLiteral("メモリが足りません");
    default:
        return QStringLiteral("システムのエラー %1 (%2)")
            .arg(error)
            .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

QString WhatFailed(const FileError& error) {
    const QString path = FromNative(error.path);
    switch (error.operation) {
    case FileOperation::Open: return QStringLiteral("ファイル「%1」を開けませんでした。").arg(path);
    case FileOperation::Read: return QStringLiteral("ファイル「%1」を読み込めませんでした。").arg(path);
    case FileOperation::Write: return QStringLiteral("ファイル「%1」に書き込めませんでした。").arg(path);
    case FileOperation::Replace:
        return QStringLiteral("ファイル「%1」を新しい内容に置き換えられませんでした。").arg(path);
    case FileOperation::CreateTemporary:
        return AppResources().String(IDS_TEMPORARY_NOT_MADE).arg(path, FromNative(error.folder));
    case FileOperation::Backup:
        return AppResources().String(IDS_OLD_COPY_NOT_MADE).arg(path, FromNative(error.folder));
    }
    return QStringLiteral("ファイル「%1」を扱えませんでした。").arg(path);
}

}  // namespace

QString FileErrorReasonText(const FileError& error) {
    switch (error.reason) {
    case FileErrorReason::NotRegularFile:
        return QStringLiteral("通常のファイルではありません (フォルダ、デバイスなど)");
    case FileErrorReason::TooLarge: return QStringLiteral("ファイルが大きすぎてメモリに入りません");
    case FileErrorReason::NotKept:
        return AppResources().String(IDS_NOT_KEPT);
    case FileErrorReason::Cancelled: return AppResources().String(IDS_CANCELLED);
    case FileErrorReason::System: break;
    }
    return SystemReason(error.error);
}

QString FileErrorMessage(const FileError& error, const QString& whatWasKept) {
    return WhatFailed(error) + QLatin1Char('\n') +
           QStringLiteral("理由: %1。").arg(FileErrorReasonText(error)) + QLatin1Char('\n') + whatWasKept;
}

QString SaveFailedMessage(const FileError& error, bool fileExisted) {
    if (!fileExisted && !error.fileChanged)
        return FileErrorMessage(error, AppResources().String(IDS_SAVE_NOTHING_WRITTEN));
    if (error.fileChanged && !error.keptCopy.empty())
        return FileErrorMessage(error, AppResources().String(IDS_OLD_CONTENT_KEPT).arg(FromNative(error.keptCopy)));
    if (error.fileChanged)
        return FileErrorMessage(error, QStringLiteral("ファイルは途中まで書き換わっているおそれがあります。"
                                              "編集中の内容はそのまま残っているので、"
                                              "もう一度保存するか、別の名前で保存してください。"));
    return FileErrorMessage(error, QStringLiteral("ファイルは元のままです。編集中の内容もそのまま残っています。"));
}

}  // namespace tavrin
