#pragma once
// What assistive technology reads of the commands in the menus and on the toolbar: the
// item's label as its name, without the tab and the key text that the menu shows after
// it; that key text is the accessible shortcut.
#include <QString>

namespace tavrin {

struct AccessibleMenuText {
    QString name;  // the label, its '&' marks taken out ("&&" reads "&")
    QString keys;  // what follows the tab, empty without one
};
AccessibleMenuText SplitMenuText(const QString& text);

// Lets Qt's accessibility take these names for every menu item and toolbar button of
// an action; once is enough.
void InstallCommandAccessible();

}  // namespace tavrin
