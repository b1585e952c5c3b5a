#include "qt/dialogs/DialogUnits.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>

namespace tavrin {

namespace {

// a * b / c, rounded to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c) {
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

// Installed fonts that stand for the Windows fonts the templates name.
QString StandIn(const QString& familyName) {
    if (familyName == QStringLiteral("ＭＳ Ｐゴシック")) return QStringLiteral("IPAPGothic");
    if (familyName == QStringLiteral("ＭＳ ゴシック")) return QStringLiteral("IPAGothic");
    return {};
}

}  // namespace

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int width =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    baseX_ = (width / 26 + 1) / 2;
    baseY_ = metrics.height();
}

int DialogUnits::ToPixelsX(int units) const { return MulDiv(units, baseX_, 4); }

int DialogUnits::ToPixelsY(int units) const { return MulDiv(units, baseY_, 8); }

QRect DialogUnits::ToPixels(int x, int y, int cx, int cy) const {
    return QRect(ToPixelsX(x), ToPixelsY(y), ToPixelsX(cx), ToPixelsY(cy));
}

QFont DialogFont(const QString& familyName, int pointSize) {
    QFont font = QApplication::font();
    if (QFontDatabase::hasFamily(familyName)) {
        font.setFamily(familyName);
    } else if (const QString standIn = StandIn(familyName); QFontDatabase::hasFamily(standIn)) {
        font.setFamily(standIn);
    }
    if (pointSize > 0) font.setPointSize(pointSize);
    return font;
}

}  // namespace tavrin
