#include "qt/dialogs/TemplateDialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>

#include "res/resource.h"
#include "qt/dialogs/DialogUnits.h"
#include "qt/resources/ResourceScript.h"

namespace tavrin {

namespace {

QWidget* MakeControl(const DialogControl& control, QWidget* parent) {
    switch (control.kind) {
    case ControlKind::LText:
    case ControlKind::CText:
    case ControlKind::RText: {
        auto* label = new QLabel(control.text, parent);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        const Qt::Alignment horizontal = control.kind == ControlKind::CText   ? Qt::AlignHCenter
                                         : control.kind == ControlKind::RText ? Qt::AlignRight
                                                                              : Qt::AlignLeft;
        label->setAlignment(horizontal | Qt::AlignTop);
        return label;
    }
    case ControlKind::EditText: {
        auto* edit = new QLineEdit(parent);
        edit->setText(control.text);
        return edit;
    }
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: {
        auto* button = new QPushButton(control.text, parent);
        button->setDefault(control.kind == ControlKind::DefPushButton);
        return button;
    }
    case ControlKind::AutoCheckBox: return new QCheckBox(control.text, parent);
    case ControlKind::AutoRadioButton: return new QRadioButton(control.text, parent);
    }
    return nullptr;
}

}  // namespace

TemplateDialog::TemplateDialog(const DialogTemplate& dialogTemplate, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setModal(true);
    setWindowTitle(dialogTemplate.caption);
    setFont(DialogFont(dialogTemplate.fontName, dialogTemplate.fontPointSize));
    const DialogUnits units(font());
    // Never narrower than the caption needs in the title bar, beside its icon and
    // buttons; the controls keep the template's places.
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    const int captionWidth = QFontMetrics(QApplication::font()).horizontalAdvance(dialogTemplate.caption) + 3 * titleBar;
    setFixedSize(std::max(units.ToPixelsX(dialogTemplate.cx), captionWidth), units.ToPixelsY(dialogTemplate.cy));
    for (const DialogControl& control : dialogTemplate.controls) AddControl(control, units);
    for (qsizetype i = 1; i < tabOrder_.size(); ++i) setTabOrder(tabOrder_[i - 1], tabOrder_[i]);
}

void TemplateDialog::AddControl(const DialogControl& control, const DialogUnits& units) {
    QWidget* widget = MakeControl(control, this);
    if (widget == nullptr) return;
    widget->setGeometry(units.ToPixels(control.x, control.y, control.cx, control.cy));
    widget->setHidden((control.style & style::WS_VISIBLE) == 0);
    widget->setEnabled((control.style & style::WS_DISABLED) == 0);
    if (widget->focusPolicy() & Qt::TabFocus) {
        if (control.style & style::WS_TABSTOP)
            tabOrder_.append(widget);
        else
            widget->setFocusPolicy(Qt::ClickFocus);
    }
    if (!items_.contains(control.id)) items_.insert(control.id, widget);

    // A label's mnemonic goes to the control after it, as in a system dialog.
    if (buddyWanted_ != nullptr && (widget->focusPolicy() & Qt::TabFocus)) {
        buddyWanted_->setBuddy(widget);
        buddyWanted_ = nullptr;
    }
    if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && (control.style & style::SS_NOPREFIX) == 0 &&
                                                      control.text.contains(u'&'))
        buddyWanted_ = label;
    // Radio buttons from one with WS_GROUP up to the next such one exclude each other.
    if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        if (radioGroup_ == nullptr || (control.style & style::WS_GROUP)) radioGroup_ = new QButtonGroup(this);
        radioGroup_->addButton(radio);
    }

    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        if (control.id == IDOK)
            connect(button, &QPushButton::clicked, this, &TemplateDialog::accept);
        else if (control.id == IDCANCEL)
            connect(button, &QPushButton::clicked, this, &TemplateDialog::reject);
    }
}

std::unique_ptr<TemplateDialog> TemplateDialog::FromResources(int id, QWidget* owner) {
    if (owner == nullptr) owner = DefaultOwner();
    try {
        return std::make_unique<TemplateDialog>(AppResources().Dialog(id), owner);
    } catch (const ResourceError& error) {
        QString text = error.Message();
        try {
            text = AppResources().String(IDS_DIALOG_FAILED).arg(text);
        } catch (const ResourceError&) {
            // The script itself is what failed: its reason alone is all there is to say.
        }
        QMessageBox::critical(owner, QString(), text);
        return nullptr;
    }
}

QWidget* TemplateDialog::DefaultOwner() {
    if (QWidget* active = QApplication::activeWindow()) return active->window();
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(widget) != nullptr && widget->isVisible()) return widget;
    return nullptr;
}

void TemplateDialog::RefuseField(int id, const std::string& message) {
    QMessageBox::warning(this, AppResources().String(AFX_IDS_APP_TITLE), QString::fromStdString(message));
    if (auto* edit = qobject_cast<QLineEdit*>(Item(id))) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
}

int TemplateDialog::RunModal() { return exec() == QDialog::Accepted ? IDOK : IDCANCEL; }

void TemplateDialog::accept() {
    if (acceptCheck_ && !acceptCheck_()) return;
    QDialog::accept();
}

void TemplateDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The first control with a tab stop takes the focus; an edit field shows its whole
    // text selected, so that typing replaces it.
    for (QWidget* widget : tabOrder_) {
        if (!widget->isVisible() || !widget->isEnabled()) continue;
        widget->setFocus(Qt::TabFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->selectAll();
        break;
    }
}

}  // namespace tavrin
