#pragma once
// Where the desktop window sits between runs: its windowed position and size and whether it was
// fullscreen, kept in a small file of its own in the data folder (not in the player's
// record), and the rules that decide where a window opens: the remembered place only while it
// still fits a connected display, otherwise a phone-shaped window nine tenths of the display's
// height, centred, never below the smallest size the layout is built for.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Host {

// A window in the desktop's coordinates (SDL's screen coordinates, not device pixels).
struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool fullscreen = false;
    bool operator==(const WindowPlacement&) const = default;
};

// A display's bounds in the same coordinates.
struct DisplayArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct WindowSettings {
    // The file's name in the data folder.
    static constexpr const char* FileName = "window.json";
    // Below this the screens' layout no longer fits its pieces.
    static constexpr int MinimumWidth = 480;
    static constexpr int MinimumHeight = 640;
    // The first window: this share of the display's height, with a phone's 9:16 shape.
    static constexpr float FirstHeightShare = 0.9f;

    // The remembered placement, or nothing when there is none. A damaged file (not JSON, a
    // missing or mistyped field, an absurd size) is ignored with a warning.
    static std::optional<WindowPlacement> Load(const std::filesystem::path& file);
    // Writes the placement (replacing the file in one step); false, with a warning, on failure.
    static bool Save(const std::filesystem::path& file, const WindowPlacement& placement);

    // Whether the windowed rectangle lies wholly on one of the displays and is not below the
    // minimum size.
    static bool Fits(const WindowPlacement& placement, const std::vector<DisplayArea>& displays);
    // The first window on a display's usable area: 90% of its height, 9:16, centred; never
    // wider than 90% of the area, never below the minimum size.
    static WindowPlacement FirstPlacement(const DisplayArea& usable);
    // Where to open: the remembered placement when it fits a display, otherwise the first
    // placement on `usable` (keeping a remembered fullscreen choice).
    static WindowPlacement Choose(const std::optional<WindowPlacement>& remembered,
                                  const std::vector<DisplayArea>& displays, const DisplayArea& usable);
};

}  // namespace Platform::Host
