// tavrin [FILE]: the editor, on FILE or on an empty untitled document.
#include <QApplication>

#include <cstdlib>

#include "ui/app/ArgumentBytes.h"
#include "ui/app/RenumApp.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tavrin::KeepArgumentBytes(argc, argv);
    tavrin::CRenumApp theApp;
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    if (!theApp.InitInstance(arguments)) return EXIT_FAILURE;
    return QApplication::exec();
}
