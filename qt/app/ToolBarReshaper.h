#pragma once
// Lets the user reshape a floating toolbar by dragging its right or bottom edge: drawn
// taller than wide it becomes a column of buttons, wider than tall a row. Qt's floating
// toolbars have no frame a window manager would resize; this is that frame.
#include <QObject>

class QToolBar;

namespace tavrin {

class ToolBarReshaper : public QObject {
    Q_OBJECT
public:
    explicit ToolBarReshaper(QToolBar* toolBar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OnEdge(const QPoint& pos) const;
    void ReshapeTowards(const QPoint& pos);

    QToolBar* toolBar_;
    bool reshaping_ = false;
};

}  // namespace tavrin
