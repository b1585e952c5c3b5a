#include "qt/app/CommandAccessible.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>

namespace tavrin {

AccessibleMenuText SplitMenuText(const QString& text) {
    const qsizetype tab = text.indexOf(u'\t');
    const QString label = tab < 0 ? text : text.left(tab);
    QString name;
    for (qsizetype i = 0; i < label.size(); ++i) {
        if (label[i] == u'&' && i + 1 < label.size()) ++i;
        name += label[i];
    }
    return {name, tab < 0 ? QString() : text.mid(tab + 1)};
}

namespace {

// An item of a menu, read from its action. Qt asks the factories for the action's
// interface before it makes its own.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemAccessible(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}

    bool isValid() const override { return menu_ != nullptr && action_ != nullptr; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return menu_ != nullptr ? menu_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        const AccessibleMenuText text = SplitMenuText(action_->text());
        return t == QAccessible::Name ? text.name : t == QAccessible::Accelerator ? text.keys : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid() || !menu_->isVisible()) return {};
        const QRect item = menu_->actionGeometry(action_);
        return {menu_->mapToGlobal(item.topLeft()), item.size()};
    }
    QAccessible::Role role() const override {
        return action_ != nullptr && action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) return state;
        state.disabled = !action_->isEnabled();
        state.invisible = !action_->isVisible() || !menu_->isVisible();
        state.focusable = !action_->isSeparator();
        state.focused = state.hotTracked = menu_->isVisible() && menu_->activeAction() == action_;
        state.checkable = action_->isCheckable();
        state.checked = action_->isChecked();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    // Offered while disabled too, so that its keys can be read.
    QStringList actionNames() const override {
        if (!isValid() || action_->isSeparator()) return {};
        return {pressAction()};
    }
    void doAction(const QString& name) override {
        if (name != pressAction() || !isValid() || !action_->isEnabled()) return;
        menu_->close();
        action_->trigger();
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        const QString keys = text(QAccessible::Accelerator);
        return name == pressAction() && !keys.isEmpty() ? QStringList{keys} : QStringList{};
    }

private:
    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
};

// A toolbar button, named as its action's menu item is.
class ToolButtonAccessible : public QAccessibleWidget {
public:
    explicit ToolButtonAccessible(QToolButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        const QAction* action = Button()->defaultAction();
        const AccessibleMenuText text = SplitMenuText(action != nullptr ? action->text() : QString());
        if (t == QAccessible::Name) return text.name;
        if (t == QAccessible::Accelerator) return text.keys;
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = Button()->isDown();
        state.checkable = Button()->isCheckable();
        state.checked = Button()->isChecked();
        return state;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && Button()->isEnabled()) Button()->click();
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        const QString keys = text(QAccessible::Accelerator);
        return name == pressAction() && !keys.isEmpty() ? QStringList{keys} : QStringList{};
    }

private:
    QToolButton* Button() const { return static_cast<QToolButton*>(widget()); }
};

QAccessibleInterface* MakeInterface(const QString&, QObject* object) {
    if (auto* action = qobject_cast<QAction*>(object); action != nullptr && action->menu() == nullptr) {
        for (QObject* shown : action->associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(shown)) return new MenuItemAccessible(menu, action);
        return nullptr;
    }
    auto* button = qobject_cast<QToolButton*>(object);
    if (button != nullptr && button->defaultAction() != nullptr && qobject_cast<QToolBar*>(button->parentWidget()))
        return new ToolButtonAccessible(button);
    return nullptr;
}

}  // namespace

void InstallCommandAccessible() {
    static const bool installed = (QAccessible::installFactory(MakeInterface), true);
    (void)installed;
}

}  // namespace tavrin
