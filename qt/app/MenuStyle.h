#pragma once
// The menus' style: as in the system's menus, the pointer or the arrow keys can rest on
// a greyed item, which then shows its prompt in the status bar; choosing it does nothing.
#include <QProxyStyle>

namespace tavrin {

class MenuStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override;
};

}  // namespace tavrin
