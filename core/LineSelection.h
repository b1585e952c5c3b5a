#pragma once
// The commands that only select: they change no line, so they are no step of the
// history and leave the document unmodified.
#include <functional>
#include <string_view>

#include "core/ListCtrl.h"

namespace tavrin {

// Select matching lines: the lines test accepts are selected, alone or (with add) beside
// those selected already, in one walk over the list; the focus goes to the first of them,
// which is scrolled into view. Returns that line; -1 where test accepts none: the
// selection is then left as add would keep it (none alone) and the focus stays.
int SelectMatchingLines(CListCtrl& list, const std::function<bool(std::string_view line)>& test, bool add);

// Go to line: item alone is selected and focused; the shell scrolls it into view.
void GoToLine(CListCtrl& list, int item);

}  // namespace tavrin
