#include "qt/app/FloatingToolBar.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QSizeGrip>
#include <QToolButton>
#include <QVBoxLayout>

#include "qt/app/WrapLayout.h"

namespace tavrin {

namespace {

// The caption: the title on the highlight colour; carrying it moves the window.
class CaptionBar : public QWidget {
public:
    CaptionBar(const QString& title, FloatingToolBar* window) : QWidget(window), title_(title), window_(window) {
        setFixedHeight(fontMetrics().height() + 4);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().highlight());
        painter.setPen(palette().highlightedText().color());
        painter.drawText(rect().adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, title_);
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        grab_ = event->globalPosition().toPoint() - window_->pos();
        carrying_ = true;
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (carrying_) window_->move(event->globalPosition().toPoint() - grab_);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (!carrying_ || event->button() != Qt::LeftButton) return;
        carrying_ = false;
        if (window_->onDropped) window_->onDropped(event->globalPosition().toPoint());
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        carrying_ = false;
        if (event->button() == Qt::LeftButton && window_->onDoubleClicked) window_->onDoubleClicked();
    }

private:
    QString title_;
    FloatingToolBar* window_;
    QPoint grab_;  // where the caption is held, from the window's top left
    bool carrying_ = false;
};

}  // namespace

FloatingToolBar::FloatingToolBar(const QList<QAction*>& actions, QSize iconSize, const QString& caption,
                                 QWidget* frame)
    : QWidget(frame, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(caption);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(1, 1, 1, 1);
    outer->setSpacing(0);
    caption_ = new CaptionBar(caption, this);
    outer->addWidget(caption_);
    auto* buttons = new QWidget(this);
    auto* wrap = new WrapLayout(buttons);
    for (QAction* action : actions) {
        if (action->isSeparator()) {
            auto* gap = new QFrame(buttons);
            gap->setFrameShape(QFrame::VLine);
            gap->setFixedSize(6, iconSize.height() + 6);
            wrap->addWidget(gap);
            continue;
        }
        auto* button = new QToolButton(buttons);
        button->setDefaultAction(action);
        button->setAutoRaise(true);
        button->setIconSize(iconSize);
        button->setFocusPolicy(Qt::NoFocus);
        wrap->addWidget(button);
    }
    outer->addWidget(buttons, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(new QSizeGrip(this), 0, Qt::AlignBottom | Qt::AlignRight);
    outer->addLayout(bottom);
    resize(layout()->sizeHint());
}

bool FloatingToolBar::event(QEvent* event) {
    // A status tip stops at the window it rose in: on to the frame and its status bar.
    if (event->type() == QEvent::StatusTip && parentWidget() != nullptr)
        return QCoreApplication::sendEvent(parentWidget(), event);
    return QWidget::event(event);
}

void FloatingToolBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Tall enough for the rows the buttons wrap into at this width.
    setMinimumHeight(layout()->totalHeightForWidth(width()));
}

}  // namespace tavrin
