#include "qt/app/ToolBarDocking.h"

#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>


namespace tavrin {

namespace {

Qt::ToolBarArea AreaOf(DockEdge edge) {
    switch (edge) {
    case DockEdge::Bottom: return Qt::BottomToolBarArea;
    case DockEdge::Left: return Qt::LeftToolBarArea;
    case DockEdge::Right: return Qt::RightToolBarArea;
    case DockEdge::Top: break;
    }
    return Qt::TopToolBarArea;
}

DockEdge EdgeOf(Qt::ToolBarArea area) {
    switch (area) {
    case Qt::BottomToolBarArea: return DockEdge::Bottom;
    case Qt::LeftToolBarArea: return DockEdge::Left;
    case Qt::RightToolBarArea: return DockEdge::Right;
    default: return DockEdge::Top;
    }
}

}  // namespace

ToolBarDocking::ToolBarDocking(QMainWindow* frame, QToolBar* bar, QWidget* lines, const QString& caption)
    : QObject(frame), frame_(frame), bar_(bar), lines_(lines), caption_(caption) {
    // Docked at once where it is let go: whether it docked is known as the drag ends.
    frame_->setAnimated(false);
    bar_->setAttribute(Qt::WA_ShowWithoutActivating);
    bar_->installEventFilter(this);
    frame_->addToolBar(Qt::TopToolBarArea, bar_);
}

void ToolBarDocking::SetShown(bool shown) {
    shown_ = shown;
    if (floating_ != nullptr)
        floating_->setVisible(shown);
    else
        bar_->setVisible(shown);
}

void ToolBarDocking::Float(QRect geometry) {
    if (floating_ == nullptr) {
        // Back in its place first, unseen: Qt's own floating window goes.
        frame_->addToolBar(AreaOf(edge_), bar_);
        bar_->hide();
        floating_ = new FloatingToolBar(bar_->actions(), bar_->iconSize(), caption_, frame_);
        floating_->onDropped = [this](QPoint global) { OnDropped(global); };
        floating_->onDoubleClicked = [this] { Dock(edge_); };
    }
    if (geometry.isEmpty()) geometry.setSize(floating_->size());
    floating_->setGeometry(geometry);
    floating_->setVisible(shown_);
    ReturnFocus();
    emit placeChanged();
}

void ToolBarDocking::Dock(DockEdge edge) {
    edge_ = edge;
    if (floating_ != nullptr) {
        floatGeometry_ = floating_->geometry();
        // It may be its caption's own event that docks it.
        floating_->hide();
        floating_->deleteLater();
        floating_ = nullptr;
    }
    frame_->addToolBar(AreaOf(edge), bar_);
    bar_->setVisible(shown_);
    ReturnFocus();
    emit placeChanged();
}

ToolBarPlace ToolBarDocking::Place() const {
    return {edge_, floating_ != nullptr, floating_ != nullptr ? floating_->geometry() : floatGeometry_};
}

void ToolBarDocking::Restore(const ToolBarPlace& place) {
    Dock(place.edge);
    floatGeometry_ = place.floatGeometry;
    if (place.floating) Float(place.floatGeometry);
}

void ToolBarDocking::OnDropped(QPoint global) {
    // The frame's client area: below the menu bar, above the status bar.
    const int top = frame_->menuWidget() != nullptr ? frame_->menuWidget()->geometry().bottom() + 1 : 0;
    const int bottom = frame_->statusBar()->isVisible() ? frame_->statusBar()->y() : frame_->height();
    const QPoint topLeft = frame_->mapToGlobal(QPoint(0, top));
    const QPoint bottomRight = frame_->mapToGlobal(QPoint(frame_->width(), bottom));
    const EdgeArea area{topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y()};
    // Within a button's height of an edge.
    const int reach = bar_->iconSize().height() + 8;
    if (const std::optional<DockEdge> edge = DockEdgeAt(area, global.x(), global.y(), reach)) {
        Dock(*edge);
        return;
    }
    ReturnFocus();
    emit placeChanged();
}

void ToolBarDocking::ReturnFocus() {
    frame_->activateWindow();
    lines_->setFocus();
}

bool ToolBarDocking::eventFilter(QObject* watched, QEvent* event) {
    if (watched == bar_ && event->type() == QEvent::MouseButtonRelease) {
        // After Qt has ended the drag: docked at an edge, or afloat in its own window.
        QTimer::singleShot(0, this, [this] {
            if (bar_->isFloating()) {
                Float(QRect(bar_->pos(), QSize()));
            } else if (EdgeOf(frame_->toolBarArea(bar_)) != edge_) {
                Dock(EdgeOf(frame_->toolBarArea(bar_)));
            } else {
                ReturnFocus();
            }
        });
    }
    return false;
}

}  // namespace tavrin
