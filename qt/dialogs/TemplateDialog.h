#pragma once
// A modal dialog window built from a dialog template of the resources: caption,
// controls with their texts and ids in tab order, positions and sizes converted from
// dialog units with the metrics of the template's font. OK (the IDOK button or Enter)
// asks the accept check first; Cancel, Esc and the close box reject.
#include <QDialog>
#include <QHash>

#include <functional>
#include <memory>
#include <string>

#include "qt/resources/ResourceTypes.h"

class QButtonGroup;
class QLabel;

namespace tavrin {

class TemplateDialog : public QDialog {
    Q_OBJECT
public:
    TemplateDialog(const DialogTemplate& dialogTemplate, QWidget* owner);

    // The dialog of the program's resources with this id, owned by owner (or by
    // DefaultOwner() when none). Nothing, after telling the user, when the resources
    // do not hold it.
    static std::unique_ptr<TemplateDialog> FromResources(int id, QWidget* owner);

    // The control with this id (the first one, for an id used twice), or nullptr.
    QWidget* Item(int id) const { return items_.value(id); }

    // Tells the user why the text of edit field id was refused (UTF-8), then gives the
    // field the focus with its text selected, so that typing replaces it.
    void RefuseField(int id, const std::string& message);

    // Runs before the dialog closes with OK; returning false keeps it open.
    void SetAcceptCheck(std::function<bool()> check) { acceptCheck_ = std::move(check); }

    // The window a dialog without a parent belongs to: the application's active
    // window, else its main window, else none.
    static QWidget* DefaultOwner();

    // Runs the dialog modally and gives IDOK or IDCANCEL.
    int RunModal();

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AddControl(const DialogControl& control, const class DialogUnits& units);

    QHash<int, QWidget*> items_;
    QLabel* buddyWanted_ = nullptr;        // a label whose mnemonic awaits its control
    QButtonGroup* radioGroup_ = nullptr;   // the radio buttons' group being built
    QList<QWidget*> tabOrder_;
    std::function<bool()> acceptCheck_;
};

}  // namespace tavrin
