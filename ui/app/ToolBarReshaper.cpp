#include "ui/app/ToolBarReshaper.h"

#include <QHoverEvent>
#include <QMouseEvent>
#include <QToolBar>

namespace tavrin {

namespace {

// How far from the right or bottom edge a press starts a reshape, in pixels.
constexpr int kEdgeGrip = 6;

}  // namespace

ToolBarReshaper::ToolBarReshaper(QToolBar* toolBar) : QObject(toolBar), m_toolBar(toolBar) {
    m_toolBar->installEventFilter(this);
}

bool ToolBarReshaper::OnEdge(const QPoint& pos) const {
    if (!m_toolBar->isFloating() || m_toolBar->childAt(pos) != nullptr) return false;
    return pos.x() >= m_toolBar->width() - kEdgeGrip || pos.y() >= m_toolBar->height() - kEdgeGrip;
}

void ToolBarReshaper::ReshapeTowards(const QPoint& pos) {
    const Qt::Orientation wanted = pos.y() > pos.x() ? Qt::Vertical : Qt::Horizontal;
    if (wanted == m_toolBar->orientation()) return;
    m_toolBar->setOrientation(wanted);
    m_toolBar->adjustSize();
}

bool ToolBarReshaper::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_toolBar) return false;
    switch (event->type()) {
    case QEvent::HoverMove: {
        const bool onEdge = m_reshaping || OnEdge(static_cast<QHoverEvent*>(event)->position().toPoint());
        if (!onEdge) return false;
        m_toolBar->setCursor(Qt::SizeFDiagCursor);
        return true;  // the toolbar would take the cursor back
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !OnEdge(mouse->position().toPoint())) return false;
        m_reshaping = true;
        return true;
    }
    case QEvent::MouseMove:
        if (!m_reshaping) return false;
        ReshapeTowards(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
        if (!m_reshaping) return false;
        m_reshaping = false;
        m_toolBar->unsetCursor();
        return true;
    default:
        return false;
    }
}

}  // namespace tavrin
