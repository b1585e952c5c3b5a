#pragma once
// Moves the frame's toolbar between the four edges and a floating window of its own.
// Qt docks a toolbar dragged by its handle at any edge itself; dropped anywhere else, Qt
// would leave it afloat without a caption or a frame, so it goes into a FloatingToolBar
// instead, which docks again where its caption is dropped near an edge, or where it
// docked last on a double click on the caption. The frame keeps the activation and the
// lines get the keyboard focus back after each move. Shown or hidden (the View menu),
// the toolbar stays so wherever it is.
#include <QObject>
#include <QPointer>
#include <QRect>

#include "editor/DockEdge.h"
#include "qt/app/FloatingToolBar.h"

class QMainWindow;
class QToolBar;

namespace tavrin {


// Where the toolbar is: the edge it docks at (last, while it floats), and the floating
// window's geometry on the screen.
struct ToolBarPlace {
    DockEdge edge = DockEdge::Top;
    bool floating = false;
    QRect floatGeometry;
};

class ToolBarDocking : public QObject {
    Q_OBJECT
public:
    // bar docks along the top of frame; lines get the focus back.
    ToolBarDocking(QMainWindow* frame, QToolBar* bar, QWidget* lines, const QString& caption);

    bool IsShown() const { return shown_; }
    void SetShown(bool shown);
    // The floating window, or nullptr while the toolbar docks.
    FloatingToolBar* Floating() const { return floating_; }
    DockEdge Edge() const { return edge_; }

    // Floats in a window of geometry (its size the buttons' own in a row where empty).
    void Float(QRect geometry);
    void Dock(DockEdge edge);
    ToolBarPlace Place() const;
    void Restore(const ToolBarPlace& place);

signals:
    // The user has docked, floated, moved or reshaped it.
    void placeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnDropped(QPoint global);
    void ReturnFocus();

    QMainWindow* frame_;
    QToolBar* bar_;
    QWidget* lines_;
    QString caption_;
    QPointer<FloatingToolBar> floating_;  // the frame's child, gone with it
    DockEdge edge_ = DockEdge::Top;
    QRect floatGeometry_;  // where it floated last
    bool shown_ = true;
};

}  // namespace tavrin
