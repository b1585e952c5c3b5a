#pragma once
// The Go to line dialog (IDD_GOTO_LINE): asks for the number of a line, from 1 to the
// document's line count. The object outlives its windows: each DoModal offers the
// number accepted last (nothing at first).
#include <QString>

class QWidget;

namespace tavrin {

class TemplateDialog;

class CGoToLineDlg {
public:
    explicit CGoToLineDlg(QWidget* parent = nullptr);

    // IDOK when the user gave a line number from 1 to lines (now Line()), IDCANCEL
    // otherwise; -1 when the dialog could not be built.
    int DoModal(int lines);

    // The line number accepted last, from 1; 0 before the first.
    int Line() const { return line_; }

private:
    // The field's text as line_; false (with a message naming the range, the dialog
    // left open) when it is no line of the document.
    bool SaveLine(TemplateDialog& dialog, int lines);

    QWidget* parent_;
    int line_ = 0;
};

}  // namespace tavrin
