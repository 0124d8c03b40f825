// The window settings file as an earlier run (or a hand, or a damaged disk) left it: any text
// gives either nothing or a placement of a possible size, a placement that reads back the same
// once it is written, and a window that opens on the display at no less than the minimum size.
#include <cstdlib>

#include "FuzzSupport.hpp"
#include "platform/host/WindowSettings.hpp"

using Platform::Host::DisplayArea;
using Platform::Host::WindowPlacement;
using Platform::Host::WindowSettings;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = Fuzz::Folder().Path() / WindowSettings::FileName;
    Fuzz::WriteFile(file, Fuzz::Text(data, size));
    const auto loaded = WindowSettings::Load(file);
    if (loaded) {
        if (loaded->width <= 0 || loaded->height <= 0 || loaded->width > 32768 || loaded->height > 32768) {
            std::abort();
        }
        // A write the machine refused (a full disk; logged) leaves nothing to read back.
        if (WindowSettings::Save(file, *loaded) && WindowSettings::Load(file) != loaded) {
            std::abort();
        }
    }
    const std::vector<DisplayArea> displays = {{0, 0, 1920, 1080}, {1920, -200, 1080, 1920}};
    const WindowPlacement p = WindowSettings::Choose(loaded, displays, {0, 0, 1920, 1040});
    if (p.width < WindowSettings::MinimumWidth || p.height < WindowSettings::MinimumHeight ||
        !WindowSettings::Fits({p.x, p.y, p.width, p.height, false}, displays)) {
        std::abort();
    }
    return 0;
}
