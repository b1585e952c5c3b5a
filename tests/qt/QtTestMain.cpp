// main() of the Qt test suites: the offscreen platform unless one is chosen, a private
// runtime folder, Qt's own dialogs, and one QApplication for all tests.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

QtMessageHandler previousHandler = nullptr;

// The offscreen platform says this once for every window shown; it means nothing here.
void FilterNoise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("This plugin does not support propagateSizeHints()"))) return;
    if (previousHandler != nullptr) previousHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid()) {
        QFile::setPermissions(runtimeDir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    }
    // Settings written by a test go to a folder of its own, never the user's.
    QTemporaryDir configDir;
    if (configDir.isValid()) qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());

    previousHandler = qInstallMessageHandler(FilterNoise);
    testing::InitGoogleTest(&argc, argv);
    // Qt's own file dialog, which the tests drive, even where the desktop offers one.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
