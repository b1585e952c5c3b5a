#include "qt/dialogs/AboutDlg.h"

#include "qt/dialogs/TemplateDialog.h"

namespace tavrin {

int CAboutDlg::DoModal() {
    const auto dialog = TemplateDialog::FromResources(IDD_ABOUTBOX, nullptr);
    return dialog ? dialog->RunModal() : -1;
}

}  // namespace tavrin
