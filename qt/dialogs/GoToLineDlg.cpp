#include "qt/dialogs/GoToLineDlg.h"

#include <QLineEdit>

#include "editor/NumberText.h"
#include "res/resource.h"

#include "qt/dialogs/TemplateDialog.h"
#include "qt/resources/ResourceScript.h"

namespace tavrin {

CGoToLineDlg::CGoToLineDlg(QWidget* parent) : parent_(parent) {}

int CGoToLineDlg::DoModal(int lines) {
    const auto dialog = TemplateDialog::FromResources(IDD_GOTO_LINE, parent_);
    if (!dialog) return -1;
    auto* edit = qobject_cast<QLineEdit*>(dialog->Item(IDC_LINE_NUMBER));
    if (edit == nullptr) return -1;
    if (line_ > 0) edit->setText(QString::number(line_));
    dialog->SetAcceptCheck([this, &dialog = *dialog, lines] { return SaveLine(dialog, lines); });
    return dialog->RunModal();
}

bool CGoToLineDlg::SaveLine(TemplateDialog& dialog, int lines) {
    auto* edit = qobject_cast<QLineEdit*>(dialog.Item(IDC_LINE_NUMBER));
    if (const std::optional<int> line = ParseLineNumber(edit->text().toStdU16String(), lines)) {
        line_ = *line;
        return true;
    }
    dialog.RefuseField(IDC_LINE_NUMBER, LineNumberRefusal(edit->text().toStdString(), lines, ResourceStrings()));
    return false;
}

}  // namespace tavrin
