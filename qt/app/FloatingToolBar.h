#pragma once
// The toolbar while it floats: a small window of its own with a caption drawn here (a
// frameless tool window has none of the platform's) and a grip at its corner to reshape
// it. Its buttons trigger the toolbar's own actions and wrap into rows as wide as the
// window; what a button is pointed at prompts in the frame's status bar. It never takes
// the activation, so the keys stay with the lines.
#include <QAction>
#include <QList>
#include <QWidget>

#include <functional>

namespace tavrin {

class FloatingToolBar : public QWidget {
public:
    // Buttons for actions (separators as gaps), icons iconSize large, over frame.
    FloatingToolBar(const QList<QAction*>& actions, QSize iconSize, const QString& caption, QWidget* frame);

    QWidget* Caption() const { return caption_; }

    // Carried by the caption and let go at a point of the screen.
    std::function<void(QPoint)> onDropped;
    // The caption double-clicked.
    std::function<void()> onDoubleClicked;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* caption_ = nullptr;
};

}  // namespace tavrin
