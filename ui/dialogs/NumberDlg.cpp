#include "ui/dialogs/NumberDlg.h"

#include <QLineEdit>
#include <QMessageBox>

#include "ui/dialogs/NumberText.h"
#include "ui/dialogs/TemplateDialog.h"
#include "ui/resources/ResourceScript.h"

CNumberDlg::CNumberDlg(QWidget* pParent) : m_pParentWnd(pParent) {}

int CNumberDlg::DoModal() {
    const auto dialog = tavrin::TemplateDialog::FromResources(IDD_NUMBER, m_pParentWnd);
    if (!dialog) return -1;
    auto* edit = qobject_cast<QLineEdit*>(dialog->Item(IDC_NUMBER));
    if (edit == nullptr) return -1;
    edit->setText(QString::number(m_nNumber));
    dialog->SetAcceptCheck([this, &dialog = *dialog] { return SaveNumber(dialog); });
    return dialog->RunModal();
}

bool CNumberDlg::SaveNumber(tavrin::TemplateDialog& dialog) {
    auto* edit = qobject_cast<QLineEdit*>(dialog.Item(IDC_NUMBER));
    if (const auto number = tavrin::ParseUnsigned32(edit->text())) {
        m_nNumber = *number;
        return true;
    }
    const tavrin::ResourceScript& resources = tavrin::AppResources();
    const QString kept = QString::number(m_nNumber);
    const QString message = edit->text().trimmed().isEmpty()
                                ? resources.String(IDS_NUMBER_EMPTY).arg(kept)
                                : resources.String(IDS_NUMBER_INVALID).arg(edit->text(), kept);
    QMessageBox::warning(&dialog, resources.String(AFX_IDS_APP_TITLE), message);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    return false;
}
