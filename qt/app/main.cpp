// tavrin [--help | --version] [--] [FILE]: the editor, on FILE or on an empty untitled
// document.
#include <QApplication>
#include <QClipboard>

#include <cstdio>
#include <cstdlib>

#include "editor/CommandLineAnswer.h"
#include "editor/EditorCommandLine.h"
#include "qt/app/ArgumentBytes.h"
#include "qt/app/RenumApp.h"
#include "qt/resources/ResourceError.h"
#include "qt/resources/ResourceScript.h"

namespace tavrin {
namespace {

// --help and --version are answered before the window system is reached, so that
// they work where there is no display.
bool AnswerWithoutWindow(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const EditorCommandLine line = ParseEditorCommandLine(ArgumentBytes(arguments));
    if (line.action != EditorCommandLine::Action::Help && line.action != EditorCommandLine::Action::Version)
        return false;
    try {
        const std::string text = CommandLineAnswer(line, ResourceStrings());
        std::fputs(text.c_str(), stdout);
    } catch (const ResourceError& error) {
        std::fputs((error.Message() + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
        std::exit(EXIT_FAILURE);
    }
    return true;
}

// Text selected in one of the program's fields is the X11 primary selection, which
// ends with the program whatever is done (clipboard managers keep copied text only).
// Owning it at exit still has Qt ask the desktop's clipboard manager to keep it and
// wait for the answer, which some managers (Xfce's) never give: the process stayed 5 s
// after its window had gone. Copied text is still handed over as before.
void ReleaseSelection() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->ownsSelection()) clipboard->clear(QClipboard::Selection);
}

}  // namespace
}  // namespace tavrin

int main(int argc, char** argv) {
    if (tavrin::AnswerWithoutWindow(argc, argv)) return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    QApplication app(argc, argv);
    tavrin::KeepArgumentBytes(argc, argv);
    tavrin::CRenumApp theApp;
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    if (!theApp.InitInstance(arguments)) return EXIT_FAILURE;
    const int status = QApplication::exec();
    tavrin::ReleaseSelection();
    return status;
}
