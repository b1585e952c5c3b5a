#pragma once
// The Number dialog (IDD_NUMBER): asks for the start number of Renumber. The object
// outlives its windows: each DoModal builds the dialog window anew and offers the
// number accepted last, 0 at first.
#include <cstdint>

#include "res/resource.h"

class QWidget;

namespace tavrin {

class TemplateDialog;

class CNumberDlg {
public:
    // parent: the window the dialog belongs to; with none, the application's main
    // window when it runs.
    explicit CNumberDlg(QWidget* parent = nullptr);

    // IDOK when the user confirmed a number (now Number()), IDCANCEL otherwise;
    // -1 when the dialog could not be built.
    int DoModal();

    // The number accepted last; 0 before the first.
    std::uint32_t Number() const { return number_; }

private:
    // The edit field's text as number_; false (with a message, the dialog left
    // open and the number unchanged) when the text is no such number.
    bool SaveNumber(TemplateDialog& dialog);

    QWidget* parent_;
    std::uint32_t number_ = 0;
};

}  // namespace tavrin
