#pragma once
// What a screen reader learns of a line view: a list whose child is the line with the
// focus, read as the row shows it.
class QWidget;

namespace tavrin {

class LineRows;

// Lets Qt's accessibility find the interface of every widget that is LineRows too; once
// is enough.
void InstallLineViewAccessible();

// Tells an assistive tool, if one listens, that the focus went to another line of view.
void NotifyLineViewFocus(QWidget* view, const LineRows& rows);

}  // namespace tavrin
