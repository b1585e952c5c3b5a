#include "ui/dialogs/AboutDlg.h"

#include "ui/dialogs/TemplateDialog.h"

int CAboutDlg::DoModal() {
    const auto dialog = tavrin::TemplateDialog::FromResources(IDD_ABOUTBOX, nullptr);
    return dialog ? dialog->RunModal() : -1;
}
