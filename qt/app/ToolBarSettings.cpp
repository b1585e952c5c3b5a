#include "qt/app/ToolBarSettings.h"

#include <charconv>
#include <sstream>
#include <string>
#include <vector>

#include "editor/SettingsText.h"

namespace tavrin {

namespace {

constexpr std::string_view kGroup = "ToolBar";
const std::vector<std::string> kKeys = {"Side", "Floating", "FloatGeometry"};

std::optional<int> Number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "x y width height"; an empty rectangle where the text is none.
QRect Geometry(const std::string& text) {
    std::istringstream in(text);
    int x = 0, y = 0, width = 0, height = 0;
    if (!(in >> x >> y >> width >> height) || width <= 0 || height <= 0) return {};
    return QRect(x, y, width, height);
}

}  // namespace

std::optional<ToolBarPlace> LoadToolBarPlace(std::string_view settingsText) {
    const std::vector<std::string> values = GroupValues(settingsText, kGroup, kKeys);
    const std::optional<int> side = Number(values[0]);
    if (!side || *side < 0 || *side > static_cast<int>(DockEdge::Right)) return std::nullopt;
    if (values[1] != "true" && values[1] != "false") return std::nullopt;
    return ToolBarPlace{static_cast<DockEdge>(*side), values[1] == "true", Geometry(values[2])};
}

SettingsCheck SaveToolBarPlace(const SettingsFile& settings, const ToolBarPlace& place) {
    const QRect& g = place.floatGeometry;
    const std::string geometry = std::to_string(g.x()) + ' ' + std::to_string(g.y()) + ' ' +
                                 std::to_string(g.width()) + ' ' + std::to_string(g.height());
    const std::vector<SettingsEntry> entries = {{kKeys[0], std::to_string(static_cast<int>(place.edge))},
                                                {kKeys[1], place.floating ? "true" : "false"},
                                                {kKeys[2], geometry}};
    return settings.Write([&](std::string_view text) { return WithGroup(text, kGroup, entries); });
}

}  // namespace tavrin
