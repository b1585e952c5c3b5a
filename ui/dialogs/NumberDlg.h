#pragma once
// The Number dialog (IDD_NUMBER): asks for the start number of Renumber. The object
// outlives its windows: each DoModal builds the dialog window anew and offers the
// number accepted last, 0 at first.
#include <cstdint>

#include "res/resource.h"

class QWidget;

namespace tavrin {
class TemplateDialog;
}

class CNumberDlg {
public:
    // pParent: the window the dialog belongs to; with none, the application's main
    // window when it runs.
    explicit CNumberDlg(QWidget* pParent = nullptr);

    // IDOK when the user confirmed a number (now in m_nNumber), IDCANCEL otherwise;
    // -1 when the dialog could not be built.
    int DoModal();

    std::uint32_t m_nNumber = 0;

private:
    // The edit field's text as m_nNumber; false (with a message, the dialog left
    // open and the number unchanged) when the text is no such number.
    bool SaveNumber(tavrin::TemplateDialog& dialog);

    QWidget* m_pParentWnd;
};
