/*
 * Turns the argument words into an Options record, builds the help text and picks the default data
 * and cache folders from the environment. ParseCommandLine walks the words once from left to
 * right, and the first fault ends the walk with a message and no Options. The default folders are
 * not written into Options: without --data-dir the field stays empty, and UsageText asks
 * DefaultDataDir itself for the path it prints.
 */
#include "platform/host/CommandLine.hpp"

#include <cstdlib>
#include <exception>

namespace Platform::Host {

namespace {
// Takes the text only if the number fills it to the end: for "12x" stol reads 2 of 3 characters,
// so it is refused. `out` keeps its old value on failure.
bool ParseInt(const std::string& text, int& out) {
    try {
        std::size_t used = 0;
        long v = std::stol(text, &used);
        // The range is checked while the value is still a long, so the cast to int below can't cut
        // it.
        if (used != text.size() || v < -1 || v > 100000000)
            return false;
        out = static_cast<int>(v);
        return true;
    } catch (const std::exception&) {
        // stol throws both for text without digits, such as an empty string, and for numbers too
        // big for a long.
        return false;
    }
}
}  // namespace

// Starts at 1 because args[0] is the program's name. When an option is repeated the last value
// wins, and --help doesn't stop the walk, so an unknown option after it is still an error.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps `i` itself, so the loop goes on after the value. The next word is taken whatever
        // it looks like: "--data-dir --headless" names a folder "--headless".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--automation") {
            o.automation = true;
        } else if (a == "--software") {
            o.software = true;
        } else if (a == "--gallery") {
            o.gallery = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--reset-window") {
            o.resetWindow = true;
        } else if (a == "--lang") {
            if (!value(o.lang))
                return std::nullopt;
            // An empty language in Options means "as stored", so an empty value given here would
            // be silently ignored.
            if (o.lang.empty()) {
                error = "--lang needs a language code";
                return std::nullopt;
            }
        } else if (a == "--data-dir") {
            if (!value(o.dataDir))
                return std::nullopt;
        } else if (a == "--cloud-dir") {
            if (!value(o.cloudDir))
                return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot))
                return std::nullopt;
        } else if (a == "--log-level") {
            if (!value(o.logLevel))
                return std::nullopt;
        } else if (a == "--frames") {
            if (!value(v))
                return std::nullopt;
            // ParseInt lets -1 through, but in Options a negative count means "until quit", hence
            // the second test. Zero is accepted.
            if (!ParseInt(v, o.frames) || o.frames < 0) {
                error = "--frames needs a count of frames, got '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--size") {
            if (!value(v))
                return std::nullopt;
            // Splits at the first 'x': "540x960" gives "540" and "960", while "540x960x2" leaves
            // "960x2", which ParseInt refuses. The npos test has to come first, as both substr
            // calls rely on a found position.
            auto x = v.find('x');
            int w = 0, h = 0;
            if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) || w < 64 ||
                h < 64 || w > 8192 || h > 8192) {
                error = "--size needs WIDTHxHEIGHT (64..8192), got '" + v + "'";
                return std::nullopt;
            }
            o.width = w;
            o.height = h;
            o.sizeGiven = true;
        } else {
            error = "unknown option '" + a + "' (see --help)";
            return std::nullopt;
        }
    }
    return o;
}

std::string UsageText(const std::string& program) {
    return "Usage: " + program +
           " [options]\n"
           "Lantrove, a word-connect puzzle game.\n\n"
           "  --help              show this text\n"
           "  --version           print the version\n"
           "  --data-dir DIR      where the player's data lives (default " +
           DefaultDataDir() +
           ")\n"
           "  --cloud-dir DIR     the cloud saved game's folder, shared by the data folders of one player\n"
           "                      (default: lantrove-cloud beside the data folder)\n"
           "  --headless          no window: offscreen drawing, no sound, a fixed 60 Hz clock\n"
           "  --frames N          run N frames, then exit\n"
           "  --screenshot PATH   save the last frame as PNG before exiting\n"
           "  --size WxH          window (or offscreen) size in pixels (default: the remembered\n"
           "                      window, else 90% of the display's height; headless 540x960)\n"
           "  --fullscreen        start fullscreen (F11 or Alt+Enter switches while playing)\n"
           "  --reset-window      forget the remembered window size and place\n"
           "  --lang CODE         play in this language: ru, en, fr, it, es, pt, pl or de\n"
           "  --software          draw with the software renderer even where a GPU is present\n"
           "  --automation        read commands on stdin, answer JSON lines on stdout\n"
           "  --gallery           show the engine gallery instead of the game\n"
           "  --log-level LEVEL   trace, debug, info, warn, error or off\n";
}

// A variable that is set but empty counts as unset; otherwise the path would start at the root as
// "/lantrove". With neither variable the folder is relative to the working directory.
std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/lantrove";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/lantrove";
    return "./lantrove-data";
}

std::string DefaultCacheDir() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        return std::string(xdg) + "/lantrove";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.cache/lantrove";
    return "./lantrove-cache";
}

}  // namespace Platform::Host
