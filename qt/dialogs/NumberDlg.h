#pragma once
// The Number dialog (IDD_NUMBER): asks for Renumber's start number, step and whether
// the numbers keep the digits' width. The object outlives its windows: each DoModal
// builds the dialog window anew and offers the values accepted last (0, 1 and no at
// first, which number as Renumber always did).
#include "core/EditCommands.h"
#include "res/resource.h"

class QWidget;

namespace tavrin {

class TemplateDialog;

class CNumberDlg {
public:
    // parent: the window the dialog belongs to; with none, the application's main
    // window when it runs.
    explicit CNumberDlg(QWidget* parent = nullptr);

    // IDOK when the user confirmed the values (now Options()), IDCANCEL otherwise;
    // -1 when the dialog could not be built.
    int DoModal();

    // The values accepted last.
    const RenumberOptions& Options() const { return options_; }

private:
    // The fields' values as options_; false (with a message, the dialog left open, the
    // field refused focused and the values unchanged) when a text is no such number.
    bool SaveOptions(TemplateDialog& dialog);

    QWidget* parent_;
    RenumberOptions options_;
};

}  // namespace tavrin
