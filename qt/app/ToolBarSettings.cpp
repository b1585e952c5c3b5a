#include "qt/app/ToolBarSettings.h"

#include <QSettings>

namespace tavrin {

namespace {

const QString kSide = QStringLiteral("ToolBar/Side");
const QString kFloating = QStringLiteral("ToolBar/Floating");
const QString kFloatGeometry = QStringLiteral("ToolBar/FloatGeometry");

}  // namespace

std::optional<ToolBarPlace> LoadToolBarPlace(QSettings& settings) {
    bool number = false;
    const int side = settings.value(kSide).toInt(&number);
    if (!number || side < 0 || side > static_cast<int>(DockEdge::Right) || !settings.contains(kFloating))
        return std::nullopt;
    return ToolBarPlace{static_cast<DockEdge>(side), settings.value(kFloating).toBool(),
                        settings.value(kFloatGeometry).toRect()};
}

void SaveToolBarPlace(QSettings& settings, const ToolBarPlace& place) {
    settings.setValue(kSide, static_cast<int>(place.edge));
    settings.setValue(kFloating, place.floating);
    settings.setValue(kFloatGeometry, place.floatGeometry);
}

}  // namespace tavrin
