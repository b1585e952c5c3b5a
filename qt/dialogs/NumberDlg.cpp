#include "qt/dialogs/NumberDlg.h"

#include <QLineEdit>
#include <QMessageBox>

#include "editor/NumberText.h"

#include "qt/dialogs/TemplateDialog.h"
#include "qt/resources/ResourceScript.h"

namespace tavrin {

CNumberDlg::CNumberDlg(QWidget* parent) : parent_(parent) {}

int CNumberDlg::DoModal() {
    const auto dialog = TemplateDialog::FromResources(IDD_NUMBER, parent_);
    if (!dialog) return -1;
    auto* edit = qobject_cast<QLineEdit*>(dialog->Item(IDC_NUMBER));
    if (edit == nullptr) return -1;
    edit->setText(QString::number(number_));
    dialog->SetAcceptCheck([this, &dialog = *dialog] { return SaveNumber(dialog); });
    return dialog->RunModal();
}

bool CNumberDlg::SaveNumber(TemplateDialog& dialog) {
    auto* edit = qobject_cast<QLineEdit*>(dialog.Item(IDC_NUMBER));
    if (const auto number = ParseUnsigned32(edit->text().toStdU16String())) {
        number_ = *number;
        return true;
    }
    const std::string message = NumberRefusal(edit->text().toStdString(), number_, ResourceStrings());
    QMessageBox::warning(&dialog, AppResources().String(AFX_IDS_APP_TITLE), QString::fromStdString(message));
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    return false;
}

}  // namespace tavrin
