#pragma once
// Dialog units of a font: a horizontal unit is a quarter of the font's average
// character width, a vertical unit an eighth of its height, as dialog templates count.
#include <QFont>
#include <QRect>

namespace tavrin {

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    int ToPixelsX(int units) const;
    int ToPixelsY(int units) const;
    QRect ToPixels(int x, int y, int cx, int cy) const;

private:
    int baseX_;
    int baseY_;
};

// The font a template names, or an installed Japanese font standing for it.
QFont DialogFont(const QString& familyName, int pointSize);

}  // namespace tavrin
