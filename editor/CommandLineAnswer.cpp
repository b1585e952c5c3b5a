#include "editor/CommandLineAnswer.h"

#include "editor/FillIn.h"
#include "res/resource.h"
#include "version.h"

namespace tavrin {

std::string CommandLineAnswer(const EditorCommandLine& line, const StringTable& strings) {
    if (line.action == EditorCommandLine::Action::Version) return "tavrin " TAVRIN_VERSION "\n";
    std::string text = strings.String(IDS_USAGE);
    if (line.action == EditorCommandLine::Action::Wrong && !line.wrong.empty())
        text = FillIn(strings.String(IDS_UNKNOWN_OPTION), {line.wrong}) + text;
    return text;
}

}  // namespace tavrin
