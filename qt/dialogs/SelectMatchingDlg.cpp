#include "qt/dialogs/SelectMatchingDlg.h"

#include <QLineEdit>
#include <QRadioButton>

#include "editor/PatternText.h"
#include "res/resource.h"

#include "qt/dialogs/TemplateDialog.h"
#include "qt/resources/ResourceScript.h"

namespace tavrin {

CSelectMatchingDlg::CSelectMatchingDlg(QWidget* parent) : parent_(parent) {}

int CSelectMatchingDlg::DoModal(const Encoder& encode) {
    const auto dialog = TemplateDialog::FromResources(IDD_SELECT_MATCHING, parent_);
    if (!dialog) return -1;
    auto* edit = qobject_cast<QLineEdit*>(dialog->Item(IDC_PATTERN));
    auto* only = qobject_cast<QRadioButton*>(dialog->Item(IDC_SELECT_ONLY));
    auto* add = qobject_cast<QRadioButton*>(dialog->Item(IDC_SELECT_ADD));
    if (edit == nullptr || only == nullptr || add == nullptr) return -1;
    edit->setText(text_);
    (choice_.add ? add : only)->setChecked(true);
    dialog->SetAcceptCheck([this, &dialog = *dialog, &encode] { return SaveChoice(dialog, encode); });
    return dialog->RunModal();
}

bool CSelectMatchingDlg::SaveChoice(TemplateDialog& dialog, const Encoder& encode) {
    auto* edit = qobject_cast<QLineEdit*>(dialog.Item(IDC_PATTERN));
    const QString text = edit->text();
    std::string refusal;
    std::shared_ptr<const Pattern> pattern = TakePattern(encode(text), text.toStdString(), ResourceStrings(), refusal);
    if (!pattern) {
        dialog.RefuseField(IDC_PATTERN, refusal);
        return false;
    }
    text_ = text;
    choice_ = {std::move(pattern), qobject_cast<QRadioButton*>(dialog.Item(IDC_SELECT_ADD))->isChecked()};
    return true;
}

}  // namespace tavrin
