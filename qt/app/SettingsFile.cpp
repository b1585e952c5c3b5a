#include "qt/app/SettingsFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>

#include <sys/stat.h>

namespace tavrin {

QString UnreadableSettingsFile() {
    // Where QSettings looks on Unix, in the order it reads them.
    QStringList folders{QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)};
    folders << QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    const QString organisation = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    for (const QString& folder : folders) {
        for (const QString& name : {organisation + QLatin1Char('/') + application, organisation}) {
            const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".conf");
            struct stat st {};
            if (::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode)) return path;
        }
    }
    return {};
}

}  // namespace tavrin
