/*
 * Turns a window placement into a small JSON file and back, and decides where a window opens.
 * Reading goes from file to text to JSON tree to checked integers, and any step that fails gives
 * no placement at all, never a half-filled one. Choosing then takes the remembered placement if it
 * still lies on a display, or works out a centred first one. Nothing is kept between calls, so the
 * caller carries the result of Load into Choose.
 */
#include "platform/host/WindowSettings.hpp"

#include "platform/core/Files.hpp"
#include "platform/core/Log.hpp"
#include "platform/json/Json.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Platform::Host {

namespace {

// Larger than any display made: a size beyond it is damage, not a window.
constexpr int LargestSide = 32768;
// A settings file is a few dozen bytes; anything much larger is not one.
constexpr std::uintmax_t MaxFileBytes = 4096;

// The limit of four times LargestSide, 131072 either way, leaves room for positions on far
// displays while keeping sums such as x + width in Fits well inside an int.
std::optional<int> IntField(const Json::Node& root, const char* name) {
    const Json::Node& n = root[name];
    if (!n.IsInteger()) {
        return std::nullopt;
    }
    long long v = n.AsLong(0);
    if (v < -4LL * LargestSide || v > 4LL * LargestSide) {
        return std::nullopt;
    }
    return static_cast<int>(v);
}

}  // namespace

std::optional<WindowPlacement> WindowSettings::Load(const std::filesystem::path& file) {
    std::error_code ec;
    // An absent file is the ordinary first run, so it gives no warning. With the error code
    // overload, a failed check also counts as absent instead of throwing.
    if (!std::filesystem::exists(file, ec)) {
        return std::nullopt;
    }
    std::optional<std::string> text = Core::ReadFile(file, MaxFileBytes);
    if (!text) {
        LOG_WARN("window settings: '{}' cannot be read; the window opens at its first size", file.string());
        return std::nullopt;
    }
    Json::Node root = Json::Parse(*text, "window settings");
    if (!root.IsObject()) {
        LOG_WARN("window settings: '{}' is damaged (not a JSON object); ignored", file.string());
        return std::nullopt;
    }
    auto x = IntField(root, "x");
    auto y = IntField(root, "y");
    auto width = IntField(root, "width");
    auto height = IntField(root, "height");
    const Json::Node& fullscreen = root["fullscreen"];
    // AsBool would turn a number into true or false, so the kind is checked here first.
    if (!x || !y || !width || !height || !fullscreen.IsBoolean()) {
        LOG_WARN("window settings: '{}' is damaged (a field is missing or of the wrong kind); ignored", file.string());
        return std::nullopt;
    }
    if (*width <= 0 || *height <= 0 || *width > LargestSide || *height > LargestSide) {
        LOG_WARN("window settings: '{}' holds an impossible size {}x{}; ignored", file.string(), *width, *height);
        return std::nullopt;
    }
    return WindowPlacement{*x, *y, *width, *height, fullscreen.AsBool(false)};
}

bool WindowSettings::Save(const std::filesystem::path& file, const WindowPlacement& p) {
    Json::Node root = Json::Node::Object();
    root.Set("x", Json::Node::Integer(p.x));
    root.Set("y", Json::Node::Integer(p.y));
    root.Set("width", Json::Node::Integer(p.width));
    root.Set("height", Json::Node::Integer(p.height));
    root.Set("fullscreen", Json::Node::Boolean(p.fullscreen));
    std::string error;
    if (!Core::WriteFileReplacing(file, root.ToString(Json::TextStyle{.indent = 2}) + "\n", error)) {
        LOG_WARN("window settings: cannot write '{}': {}", file.string(), error);
        return false;
    }
    return true;
}

bool WindowSettings::Fits(const WindowPlacement& p, const std::vector<DisplayArea>& displays) {
    if (p.width < MinimumWidth || p.height < MinimumHeight) {
        return false;
    }
    // A window across two displays fits neither: with displays 1920 wide side by side, x 1800 and
    // width 547 end at 2347, past the first and starting before the second.
    return std::any_of(displays.begin(), displays.end(), [&](const DisplayArea& d) {
        return p.x >= d.x && p.y >= d.y && p.x + p.width <= d.x + d.width && p.y + p.height <= d.y + d.height;
    });
}

WindowPlacement WindowSettings::FirstPlacement(const DisplayArea& usable) {
    // A usable area of 1920x1080 gives height 972, width 547 and the position 686,54.
    int height = static_cast<int>(std::lround(usable.height * FirstHeightShare));
    int width = static_cast<int>(std::lround(height * 9.0 / 16.0));
    const int widest = static_cast<int>(std::lround(usable.width * FirstHeightShare));
    // On a narrow area the width leads instead: 600x1200 first gives 608x1080, over the widest
    // 540, so the window becomes 540x960.
    if (width > widest) {
        width = widest;
        height = static_cast<int>(std::lround(width * 16.0 / 9.0));
    }
    // The minimum comes after the shape, so on a small area it wins over both the 9:16 ratio and
    // the 90% share.
    width = std::max(width, MinimumWidth);
    height = std::max(height, MinimumHeight);
    WindowPlacement p;
    p.width = width;
    p.height = height;
    p.x = usable.x + (usable.width - width) / 2;
    p.y = usable.y + (usable.height - height) / 2;
    return p;
}

WindowPlacement WindowSettings::Choose(const std::optional<WindowPlacement>& remembered,
                                       const std::vector<DisplayArea>& displays, const DisplayArea& usable) {
    if (remembered && Fits(*remembered, displays)) {
        return *remembered;
    }
    if (remembered) {
        LOG_INFO("window settings: the remembered window {}x{} at {},{} fits no display now; first size instead",
                 remembered->width, remembered->height, remembered->x, remembered->y);
    }
    WindowPlacement p = FirstPlacement(usable);
    p.fullscreen = remembered && remembered->fullscreen;
    return p;
}

}  // namespace Platform::Host
