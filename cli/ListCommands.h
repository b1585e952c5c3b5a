#pragma once
// The commands on the line list: the editor's own, with every line in memory, so that
// lines can move and go.
#include <vector>

#include "cli/CommandLine.h"
#include "core/ListCtrl.h"

namespace tavrin::cli {

// Carries the commands out in order on the list.
void RunListCommands(const std::vector<Command>& commands, CListCtrl& list, CodePage codePage);

}  // namespace tavrin::cli
