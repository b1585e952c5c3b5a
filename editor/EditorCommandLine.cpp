#include "editor/EditorCommandLine.h"

namespace tavrin {

EditorCommandLine ParseEditorCommandLine(const std::vector<std::string>& arguments) {
    EditorCommandLine line;
    bool optionsEnded = false, help = false, version = false, wrong = false;
    for (const std::string& argument : arguments) {
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument == "--help") {
            help = true;
        } else if (!optionsEnded && argument == "--version") {
            version = true;
        } else if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
            if (!wrong) line.wrong = argument;
            wrong = true;
        } else if (line.file.empty() && !wrong) {
            line.file = argument;
        } else if (!wrong) {
            wrong = true;  // a second file
        }
    }
    using Action = EditorCommandLine::Action;
    line.action = help ? Action::Help : version ? Action::Version : wrong ? Action::Wrong : Action::Edit;
    return line;
}

}  // namespace tavrin
