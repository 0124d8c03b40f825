#pragma once
// The program's command line. These flags are relied on by tests and tools; keep them stable.
#include <optional>
#include <string>
#include <vector>

namespace Platform::Host {

struct Options {
    bool help = false;
    bool version = false;
    std::string dataDir;     // empty: the default ($XDG_DATA_HOME/lantrove)
    std::string cloudDir;    // the cloud saved game's folder; empty: "lantrove-cloud" beside the data folder
    bool headless = false;   // no window: offscreen drawing, dummy audio, fixed 60 Hz clock
    int frames = -1;         // run this many frames, then exit (negative: until quit)
    std::string screenshot;  // save the last frame here before exiting
    int width = 540;
    int height = 960;
    bool sizeGiven = false;    // --size was given: it wins over the remembered window
    bool fullscreen = false;   // start in desktop fullscreen
    bool resetWindow = false;  // forget the remembered window: first size, centred
    std::string lang;          // start in this language (a game language code), empty: as stored
    bool automation = false;   // line protocol on stdin/stdout
    bool software = false;     // force the framebuffer (software) renderer
    bool gallery = false;      // show the engine gallery instead of the game
    std::string logLevel = "info";
    // Not a flag: the program's desktop identity (the desktop entry's name without ".desktop"),
    // given to the window so that docks and task bars match it with its entry and icon.
    std::string appId;
};

// Parses argv; on a fault returns nothing and sets `error` to a message for the user.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
std::string UsageText(const std::string& program);
// $XDG_DATA_HOME/lantrove, or ~/.local/share/lantrove.
std::string DefaultDataDir();
// $XDG_CACHE_HOME/lantrove, or ~/.cache/lantrove: what can be fetched or made again.
std::string DefaultCacheDir();

}  // namespace Platform::Host
