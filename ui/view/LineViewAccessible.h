#pragma once
// What a screen reader learns of the line view: a list whose child is the line with the
// focus, read as the row shows it.
class CRenumView;

namespace tavrin {

// Lets Qt's accessibility find the interface of every line view; once is enough.
void InstallLineViewAccessible();

// Tells an assistive tool, if one listens, that the focus went to another line.
void NotifyLineViewFocus(CRenumView* view);

}  // namespace tavrin
