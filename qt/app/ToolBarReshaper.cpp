#include "qt/app/ToolBarReshaper.h"

#include <QHoverEvent>
#include <QMouseEvent>
#include <QToolBar>

namespace tavrin {

namespace {

// How far from the right or bottom edge a press starts a reshape, in pixels.
constexpr int kEdgeGrip = 6;

}  // namespace

ToolBarReshaper::ToolBarReshaper(QToolBar* toolBar) : QObject(toolBar), toolBar_(toolBar) {
    toolBar_->installEventFilter(this);
}

bool ToolBarReshaper::OnEdge(const QPoint& pos) const {
    if (!toolBar_->isFloating() || toolBar_->childAt(pos) != nullptr) return false;
    return pos.x() >= toolBar_->width() - kEdgeGrip || pos.y() >= toolBar_->height() - kEdgeGrip;
}

void ToolBarReshaper::ReshapeTowards(const QPoint& pos) {
    const Qt::Orientation wanted = pos.y() > pos.x() ? Qt::Vertical : Qt::Horizontal;
    if (wanted == toolBar_->orientation()) return;
    toolBar_->setOrientation(wanted);
    toolBar_->adjustSize();
}

bool ToolBarReshaper::eventFilter(QObject* watched, QEvent* event) {
    if (watched != toolBar_) return false;
    switch (event->type()) {
    case QEvent::HoverMove: {
        const bool onEdge = reshaping_ || OnEdge(static_cast<QHoverEvent*>(event)->position().toPoint());
        if (!onEdge) return false;
        toolBar_->setCursor(Qt::SizeFDiagCursor);
        return true;  // the toolbar would take the cursor back
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !OnEdge(mouse->position().toPoint())) return false;
        reshaping_ = true;
        return true;
    }
    case QEvent::MouseMove:
        if (!reshaping_) return false;
        ReshapeTowards(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
        if (!reshaping_) return false;
        reshaping_ = false;
        toolBar_->unsetCursor();
        return true;
    default:
        return false;
    }
}

}  // namespace tavrin
