#include "qt/dialogs/NumberDlg.h"

#include <QCheckBox>
#include <QLineEdit>

#include "editor/NumberText.h"

#include "qt/dialogs/TemplateDialog.h"
#include "qt/resources/ResourceScript.h"

namespace tavrin {

CNumberDlg::CNumberDlg(QWidget* parent) : parent_(parent) {}

int CNumberDlg::DoModal() {
    const auto dialog = TemplateDialog::FromResources(IDD_NUMBER, parent_);
    if (!dialog) return -1;
    for (const NumberField* field : kNumberFields) {
        auto* edit = qobject_cast<QLineEdit*>(dialog->Item(field->control));
        if (edit == nullptr) return -1;
        edit->setText(QString::number(options_.*field->value));
    }
    auto* keepWidth = qobject_cast<QCheckBox*>(dialog->Item(IDC_KEEP_WIDTH));
    if (keepWidth == nullptr) return -1;
    keepWidth->setChecked(options_.keepWidth);
    dialog->SetAcceptCheck([this, &dialog = *dialog] { return SaveOptions(dialog); });
    return dialog->RunModal();
}

bool CNumberDlg::SaveOptions(TemplateDialog& dialog) {
    RenumberOptions options = options_;
    for (const NumberField* field : kNumberFields) {
        auto* edit = qobject_cast<QLineEdit*>(dialog.Item(field->control));
        if (const auto number = ParseNumberField(edit->text().toStdU16String(), *field)) {
            options.*field->value = *number;
            continue;
        }
        dialog.RefuseField(field->control,
                           NumberRefusal(edit->text().toStdString(), options_.*field->value, *field, ResourceStrings()));
        return false;
    }
    options.keepWidth = qobject_cast<QCheckBox*>(dialog.Item(IDC_KEEP_WIDTH))->isChecked();
    options_ = options;
    return true;
}

}  // namespace tavrin
