#pragma once
// The main frame: menu bar, toolbar and status bar built from the resources of
// IDR_MAINFRAME, with the line view in its client area. Every command is one QAction,
// shared by its menu item, its toolbar button and its keys; the frame serves the View
// menu itself and leaves the other commands to whoever connects to Command().
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QStringList>

#include <functional>
#include <string>

class QAction;
class QLabel;
class QMenu;
class QStatusBar;
class QToolBar;

namespace tavrin {

class CRenumDoc;
class CRenumView;
class ResourceScript;
class ToolBarDocking;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // Shows doc's lines in its view. Throws ResourceError when a resource of
    // IDR_MAINFRAME is missing.
    CMainFrame(const ResourceScript& resources, CRenumDoc& doc, QWidget* parent = nullptr);

    CRenumView* View() const { return view_; }
    QStatusBar* StatusBar() const { return statusBar_; }
    ToolBarDocking* Docking() const { return docking_; }

    // The action of a command id from the menu, the toolbar or the accelerators;
    // nullptr for an id none of them uses.
    QAction* Command(int id) const { return actions_.value(id); }

    // Shows the paths in place of the recent-file placeholder, numbered 1 to 9.
    void SetRecentFiles(const QStringList& paths);

    // "TITLE - Tavrin", with Qt's modified mark after the document's title.
    void SetDocumentTitle(const QString& title, bool modified);

    // Asked before the window closes; returning false keeps it open.
    void SetCloseGuard(std::function<bool()> canClose) { canClose_ = std::move(canClose); }

signals:
    // A recent-file item was chosen: index 0 is the most recent.
    void recentFileChosen(int index);
    // The window has become the active one.
    void activated();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* CommandAction(int id, const ResourceScript& resources);
    void BuildMenuBar(const ResourceScript& resources);
    void BuildRecentFileItems(QMenu* menu, QAction* placeholder, const ResourceScript& resources);
    void BuildToolBar(const ResourceScript& resources);
    void BuildAccelerators(const ResourceScript& resources);
    void BuildStatusBar(const ResourceScript& resources);
    void BuildViewToggles();
    void ShowLineCounts();

    const CRenumDoc& doc_;
    QStatusBar* statusBar_ = nullptr;
    QLabel* linesPane_ = nullptr;
    std::string linesPattern_;
    QToolBar* toolBar_ = nullptr;
    ToolBarDocking* docking_ = nullptr;
    CRenumView* view_ = nullptr;
    QMap<int, QAction*> actions_;
    QAction* recentPlaceholder_ = nullptr;
    QList<QAction*> recentItems_;
    std::string frameTitle_;
    std::function<bool()> canClose_;
};

}  // namespace tavrin
