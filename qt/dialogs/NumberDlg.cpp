#include "qt/dialogs/NumberDlg.h"

#include <QCheckBox>
#include <QLineEdit>

#include "editor/NumberText.h"

#include "qt/dialogs/TemplateDialog.h"
#include "qt/resources/ResourceScript.h"

namespace tavrin {

namespace {

// The number fields, each with its rule and its value in the options.
struct NumberFieldControl {
    int id;
    const NumberField& field;
    std::uint32_t RenumberOptions::*value;
};
const NumberFieldControl kFields[] = {
    {IDC_NUMBER, kStartNumberField, &RenumberOptions::start},
    {IDC_NUMBER_STEP, kStepField, &RenumberOptions::step},
};

}  // namespace

CNumberDlg::CNumberDlg(QWidget* parent) : parent_(parent) {}

int CNumberDlg::DoModal() {
    const auto dialog = TemplateDialog::FromResources(IDD_NUMBER, parent_);
    if (!dialog) return -1;
    for (const NumberFieldControl& control : kFields) {
        auto* edit = qobject_cast<QLineEdit*>(dialog->Item(control.id));
        if (edit == nullptr) return -1;
        edit->setText(QString::number(options_.*control.value));
    }
    auto* keepWidth = qobject_cast<QCheckBox*>(dialog->Item(IDC_KEEP_WIDTH));
    if (keepWidth == nullptr) return -1;
    keepWidth->setChecked(options_.keepWidth);
    dialog->SetAcceptCheck([this, &dialog = *dialog] { return SaveOptions(dialog); });
    return dialog->RunModal();
}

bool CNumberDlg::SaveOptions(TemplateDialog& dialog) {
    RenumberOptions options = options_;
    for (const NumberFieldControl& control : kFields) {
        auto* edit = qobject_cast<QLineEdit*>(dialog.Item(control.id));
        if (const auto number = ParseNumberField(edit->text().toStdU16String(), control.field)) {
            options.*control.value = *number;
            continue;
        }
        dialog.RefuseField(control.id, NumberRefusal(edit->text().toStdString(), options_.*control.value,
                                                     control.field, ResourceStrings()));
        return false;
    }
    options.keepWidth = qobject_cast<QCheckBox*>(dialog.Item(IDC_KEEP_WIDTH))->isChecked();
    options_ = options;
    return true;
}

}  // namespace tavrin
