#include "qt/app/MainFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "editor/Caption.h"
#include "editor/LineCounts.h"
#include "editor/RecentFileMenu.h"
#include "res/resource.h"
#include "qt/app/CommandAccessible.h"
#include "qt/app/MenuStyle.h"
#include "qt/app/ToolBarDocking.h"
#include "qt/resources/ResourceImages.h"
#include "qt/resources/ResourceScript.h"
#include "qt/view/RenumView.h"

namespace tavrin {

namespace {

QString RecentFileItemText(int index, const QString& path) {
    return QString::fromStdString(RecentFileMenuText(index, QDir::toNativeSeparators(path).toStdString()));
}

}  // namespace

CMainFrame::CMainFrame(const ResourceScript& resources, CRenumDoc& doc, QWidget* parent)
    : QMainWindow(parent), doc_(doc), frameTitle_(FrameTitle(resources.String(IDR_MAINFRAME).toStdString())) {
    InstallCommandAccessible();
    view_ = new CRenumView(doc, this);
    view_->setAccessibleName(resources.String(IDS_LINE_VIEW_NAME));
    setCentralWidget(view_);
    // Keys go to the lines as soon as the window is active, as the active view has them.
    view_->setFocus();
    BuildMenuBar(resources);
    BuildToolBar(resources);
    BuildAccelerators(resources);
    BuildStatusBar(resources);
    BuildViewToggles();
    setWindowIcon(LoadIcon(IDR_MAINFRAME, resources));
    // The bars have no context menu of their own to hide them with: the View menu does it.
    setContextMenuPolicy(Qt::NoContextMenu);
    resize(720, 540);
}

QAction* CMainFrame::CommandAction(int id, const ResourceScript& resources) {
    QAction*& action = actions_[id];
    if (action != nullptr) return action;
    action = new QAction(this);
    action->setIconVisibleInMenu(false);
    if (resources.Strings().contains(id)) {
        const CommandText text = SplitCommandString(resources.String(id));
        action->setStatusTip(text.prompt);
        action->setToolTip(text.tooltip);
    }
    // Added to the frame so that its keys work wherever the focus is in the window.
    addAction(action);
    return action;
}

void CMainFrame::BuildMenuBar(const ResourceScript& resources) {
    auto* style = new MenuStyle;
    style->setParent(menuBar());
    for (const MenuPopup& popup : resources.Menu(IDR_MAINFRAME).popups) {
        QMenu* menu = menuBar()->addMenu(popup.title);
        menu->setStyle(style);
        for (const MenuItem& item : popup.items) {
            if (item.separator) {
                menu->addSeparator();
                continue;
            }
            if (item.command == ID_FILE_MRU_FILE1) {
                QAction* placeholder = menu->addAction(item.text);
                placeholder->setEnabled(!item.grayed);
                BuildRecentFileItems(menu, placeholder, resources);
                continue;
            }
            // The text keeps its "\tCtrl+O": the menu shows the part after the tab as the
            // key; which keys work is the accelerator table's business alone.
            QAction* action = CommandAction(item.command, resources);
            action->setText(item.text);
            action->setEnabled(!item.grayed);
            menu->addAction(action);
        }
    }
}

void CMainFrame::BuildRecentFileItems(QMenu* menu, QAction* placeholder,
                                      const ResourceScript& resources) {
    recentPlaceholder_ = placeholder;
    QAction* before = nullptr;
    const QList<QAction*> actions = menu->actions();
    const qsizetype at = actions.indexOf(placeholder);
    if (at + 1 < actions.size()) before = actions[at + 1];
    for (int i = 0; i <= ID_FILE_MRU_FILE9 - ID_FILE_MRU_FILE1; ++i) {
        QAction* item = CommandAction(ID_FILE_MRU_FILE1 + i, resources);
        item->setVisible(false);
        menu->insertAction(before, item);
        connect(item, &QAction::triggered, this, [this, i] { emit recentFileChosen(i); });
        recentItems_.append(item);
    }
}

void CMainFrame::SetRecentFiles(const QStringList& paths) {
    for (int i = 0; i < recentItems_.size(); ++i) {
        QAction* item = recentItems_[i];
        const bool used = i < paths.size();
        item->setVisible(used);
        item->setText(used ? RecentFileItemText(i, paths[i]) : QString());
        item->setData(used ? paths[i] : QString());  // the whole path, which the text may shorten
    }
    if (recentPlaceholder_ != nullptr) recentPlaceholder_->setVisible(paths.isEmpty());
}

void CMainFrame::BuildToolBar(const ResourceScript& resources) {
    const ToolbarResource& toolbar = resources.Toolbar(IDR_MAINFRAME);
    const QList<QImage> images = LoadToolbarImages(IDR_MAINFRAME, resources);
    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QStringLiteral("toolbar"));
    toolBar_->setIconSize(QSize(toolbar.buttonWidth, toolbar.buttonHeight));
    toolBar_->setMovable(true);
    toolBar_->setFloatable(true);
    toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
    // The button that shows the buttons a short toolbar has no room for.
    if (auto* more = toolBar_->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(resources.String(IDS_TOOLBAR_MORE_BUTTONS));
    int button = 0;
    for (int command : toolbar.items) {
        if (command == 0) {
            toolBar_->addSeparator();
            continue;
        }
        QAction* action = CommandAction(command, resources);
        action->setIcon(QIcon(QPixmap::fromImage(images.value(button++))));
        toolBar_->addAction(action);
    }
    docking_ = new ToolBarDocking(this, toolBar_, view_, resources.String(IDS_TOOLBAR_CAPTION));
}

void CMainFrame::BuildAccelerators(const ResourceScript& resources) {
    QMap<int, QList<QKeySequence>> keys;
    for (const Accelerator& entry : resources.Accelerators(IDR_MAINFRAME).entries)
        keys[entry.command].append(ToKeySequence(entry));
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        QAction* action = CommandAction(it.key(), resources);
        action->setShortcuts(it.value());
        action->setShortcutContext(Qt::WindowShortcut);
    }
}

void CMainFrame::BuildStatusBar(const ResourceScript& resources) {
    statusBar_ = statusBar();
    const QString idle = resources.String(AFX_IDS_IDLEMESSAGE);
    // The one message pane: a command's prompt while it is pointed at, else the idle text.
    connect(statusBar_, &QStatusBar::messageChanged, this, [this, idle](const QString& text) {
        if (text.isEmpty()) statusBar_->showMessage(idle);
    });
    statusBar_->showMessage(idle);
    // Both counts are the list's own: a keystroke costs the same at any number of lines.
    linesPattern_ = resources.String(ID_INDICATOR_LINES).toStdString();
    linesPane_ = new QLabel(statusBar_);
    statusBar_->addPermanentWidget(linesPane_);
    connect(view_, &CRenumView::listChanged, this, &CMainFrame::ShowLineCounts);
    ShowLineCounts();
}

void CMainFrame::ShowLineCounts() {
    const CListCtrl& list = doc_.GetListCtrl();
    linesPane_->setText(
        QString::fromStdString(LineCountsText(linesPattern_, list.GetSelectedCount(), list.GetItemCount())));
}

void CMainFrame::BuildViewToggles() {
    for (QAction* toggle : {actions_.value(ID_VIEW_TOOLBAR), actions_.value(ID_VIEW_STATUS_BAR)}) {
        if (toggle == nullptr) continue;
        toggle->setCheckable(true);
        toggle->setChecked(true);
    }
    // The toolbar is shown or hidden wherever it is, docked or afloat.
    if (QAction* toggle = actions_.value(ID_VIEW_TOOLBAR))
        connect(toggle, &QAction::triggered, docking_, &ToolBarDocking::SetShown);
    if (QAction* toggle = actions_.value(ID_VIEW_STATUS_BAR)) {
        connect(toggle, &QAction::triggered, statusBar_, &QWidget::setVisible);
        // The check mark follows the bar however it is shown or hidden.
        statusBar_->installEventFilter(this);
    }
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == statusBar_ && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
        if (QAction* toggle = actions_.value(ID_VIEW_STATUS_BAR)) toggle->setChecked(!statusBar_->isHidden());
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::SetDocumentTitle(const QString& title, bool modified) {
    // Qt draws the modified mark where the caption has its placeholder "[*]"; one in the
    // title itself is shown as it is when doubled.
    QString escaped = title;
    escaped.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(QString::fromStdString(Caption(escaped.toStdString(), "[*]", frameTitle_)));
    setWindowModified(modified);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (canClose_ && !canClose_()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void CMainFrame::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) emit activated();
}

}  // namespace tavrin
