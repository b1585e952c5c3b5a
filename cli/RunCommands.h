#pragma once
#include <vector>

#include "cli/CommandLine.h"
#include "core/ListCtrl.h"

namespace tavrin::cli {

// Carries the commands out in order on the list, whose lines start all selected.
void RunCommands(const std::vector<Command>& commands, CListCtrl& list, CodePage codePage);

}  // namespace tavrin::cli
