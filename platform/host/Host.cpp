/*
 * Owns the SDL window or offscreen surface, the renderer and the application, and drives the
 * application frame by frame. Init sets SDL's hints, starts it and builds the drawing target, and
 * must succeed before frames are run. A frame passes waiting events to the application, steps its
 * clock, draws only if a redraw was requested and, with a window, sleeps for the rest of its time
 * slot. Window events keep the last ordinary window rectangle in _windowed, which is used both on
 * leaving fullscreen and for the saved settings.
 */
#include "platform/host/Host.hpp"

#include "platform/core/Log.hpp"
#include "platform/engine/AudioDevice.hpp"
#include "platform/engine/PixelFormat.hpp"
#include "platform/engine/Screenshot.hpp"
#include "platform/host/QuitSignals.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

namespace Platform::Host {

namespace {

// A GPU is worth using only where the system exposes a render node; otherwise SDL's default
// software path would still load the GL stack for nothing.
bool GpuPresent() {
    // With an error code the iterator doesn't throw on a missing or unreadable folder; the loop
    // simply has no entries and the answer is false.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        // Searching backwards from position 0 is a starts-with test: "renderD128" matches, "card0"
        // doesn't.
        if (entry.path().filename().string().rfind("renderD", 0) == 0)
            return true;
    }
    return false;
}

Engine::Key MapKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Engine::Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Engine::Key::Enter;
        case SDLK_BACKSPACE:
            return Engine::Key::Backspace;
        case SDLK_SPACE:
            return Engine::Key::Space;
        case SDLK_TAB:
            return Engine::Key::Tab;
        case SDLK_LEFT:
            return Engine::Key::Left;
        case SDLK_RIGHT:
            return Engine::Key::Right;
        case SDLK_UP:
            return Engine::Key::Up;
        case SDLK_DOWN:
            return Engine::Key::Down;
        case SDLK_DELETE:
            return Engine::Key::Delete;
        case SDLK_F1:
            return Engine::Key::F1;
        case SDLK_F2:
            return Engine::Key::F2;
        case SDLK_F3:
            return Engine::Key::F3;
        case SDLK_F4:
            return Engine::Key::F4;
        case SDLK_F5:
            return Engine::Key::F5;
        case SDLK_F11:
            return Engine::Key::F11;
        case SDLK_HOME:
            return Engine::Key::Home;
        case SDLK_END:
            return Engine::Key::End;
        // Unlisted keys are still delivered, all as the same value, so the application can notice
        // a press without knowing which key it was.
        default:
            return Engine::Key::Other;
    }
}

// The KMOD masks cover the left and right keys alike. Lock states are dropped, so F11 with Num
// Lock on still counts as having no modifiers.
unsigned MapModifiers(Uint16 mod) {
    unsigned m = Engine::ModNone;
    if (mod & KMOD_SHIFT)
        m |= Engine::ModShift;
    if (mod & KMOD_CTRL)
        m |= Engine::ModCtrl;
    if (mod & KMOD_ALT)
        m |= Engine::ModAlt;
    return m;
}

std::vector<DisplayArea> Displays() {
    std::vector<DisplayArea> list;
    int n = SDL_GetNumVideoDisplays();
    for (int i = 0; i < n; ++i) {
        SDL_Rect r{};
        // A display whose bounds can't be read is left out. A negative count from a failed query
        // gives an empty list.
        if (SDL_GetDisplayBounds(i, &r) == 0)
            list.push_back({r.x, r.y, r.w, r.h});
    }
    return list;
}

}  // namespace

// The application starts with the requested size; Init replaces it with the renderer's real output
// size.
Host::Host(const Options& options)
        : _options(options), _app(std::make_unique<Engine::Application>(options.width, options.height)) {}

Host::~Host() {
    // Must come first: saving asks the window whether it is fullscreen, so the window has to exist
    // still.
    if (_window)
        SaveWindowSettings();
    // The scenes go first: their components may still hold textures or audio of SDL's.
    _app.reset();
    _audio.reset();
    // The renderer goes before the surface or window it draws into. Each handle is tested, so this
    // also clears up after an Init that stopped halfway.
    if (_renderer)
        SDL_DestroyRenderer(_renderer);
    if (_offscreen)
        SDL_FreeSurface(_offscreen);
    if (_window)
        SDL_DestroyWindow(_window);
    if (_sdlStarted)
        SDL_Quit();
}

bool Host::Init() {
    if (_options.headless) {
        // A test aid for the end-to-end checks: they must fail on frames with nothing drawn.
        const char* blank = std::getenv("LANTROVE_DRAW_NOTHING");
        // A variable that is set but empty counts as not set.
        _drawNothing = blank != nullptr && *blank != '\0';
        if (_drawNothing)
            LOG_WARN("LANTROVE_DRAW_NOTHING is set: every frame is left black");
        // The driver hints are read when SDL starts its subsystems, so they have to be in place
        // before SDL_Init below.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    bool software = _options.software || _options.headless || !GpuPresent();
    if (software) {
        // Draw straight into the window's framebuffer instead of through an emulated GL.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    // SDL's handlers would turn the signals into a quit event that only a running frame loop
    // reads; ours also wake a run that waits for automation input.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    InstallQuitSignals();
    if (!_options.headless && !_options.appId.empty()) {
        // X11's WM_CLASS and Wayland's app id; a value the user set is left alone.
        setenv("SDL_VIDEO_X11_WMCLASS", _options.appId.c_str(), 0);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", _options.appId.c_str(), 0);
    }
    // Audio isn't among the subsystems started here; RunFrame creates the audio device after the
    // first drawn frame.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        LOG_ERROR("SDL could not start: {}", SDL_GetError());
        return false;
    }
    // Set only after success, so the destructor calls SDL_Quit only for an SDL that started.
    _sdlStarted = true;
    IMG_Init(IMG_INIT_PNG);

    if (_options.headless) {
        _offscreen = SDL_CreateRGBSurfaceWithFormat(0, _options.width, _options.height, 32, Engine::TargetPixelFormat);
        if (!_offscreen) {
            LOG_ERROR("offscreen surface failed: {}", SDL_GetError());
            return false;
        }
        _renderer = SDL_CreateSoftwareRenderer(_offscreen);
    } else {
        if (!OpenWindow())
            return false;
        Uint32 flags = software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
        _renderer = SDL_CreateRenderer(_window, -1, flags);
        // A render node doesn't guarantee a working accelerated renderer, so a failure gets a
        // second try in software before giving up.
        if (!_renderer && !software)
            _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
        SDL_StartTextInput();
    }
    if (!_renderer) {
        LOG_ERROR("renderer failed: {}", SDL_GetError());
        return false;
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    // The application's screen is measured in output pixels, which on a high-density display are
    // more than the window's size. The requested size is what remains if the query fails.
    int w = _options.width, h = _options.height;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    _app->SetScreenSize(w, h);
    // Only now can the pixel ratio be worked out, since it needs both the window and its renderer.
    TrackWindow();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer, &info);
    LOG_INFO("renderer: {} ({}x{}){}", info.name ? info.name : "?", w, h, _options.headless ? ", headless" : "");
    // Taken at the very end, so the first frame's time step doesn't include start-up.
    _lastTicks = SDL_GetTicks64();
    return true;
}

void Host::PollEvents() {
    SDL_Event e;
    // Empties the whole queue, so the step that follows sees everything that arrived since the
    // last frame.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                _quit = true;
                break;
            // Only the left button presses: a right or middle click does nothing at all.
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    _app->QueuePointerDown(ToPixels(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    _app->QueuePointerUp(ToPixels(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                _app->QueuePointerMove(ToPixels(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEWHEEL: {
                int x = 0, y = 0;
                // The scroll is sent with the pointer's current position, asked for separately, so
                // the application can tell what lies under it.
                SDL_GetMouseState(&x, &y);
                _app->QueueScroll(ToPixels(x, y), {e.wheel.preciseX, e.wheel.preciseY});
                break;
            }
            case SDL_KEYDOWN:
                // Held keys repeat for the keyboard's own navigation, but a held F11 must not
                // flicker the window.
                if (e.key.repeat && MapKey(e.key.keysym.sym) == Engine::Key::F11)
                    break;
                // Goes through PressKey so that the fullscreen shortcuts are caught before the
                // application sees them.
                PressKey(MapKey(e.key.keysym.sym), MapModifiers(e.key.keysym.mod));
                break;
            case SDL_TEXTINPUT:
                // Typed characters arrive as text events, separate from key presses, so layouts
                // and composed characters come through as finished UTF-8.
                _app->GetInput().AddText(e.text.text);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                        // Besides the pause, this flag stops drawing and lowers the frame rate in
                        // RunFrame. Losing focus alone only pauses, and the window goes on being
                        // drawn when asked.
                        _minimised = true;
                        _app->SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        _app->SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        _minimised = false;
                        _app->SetPaused(false);
                        _app->RequestRedraw();
                        break;
                    // SDL sends this for any change of size, by the user or by the program, so one
                    // handler keeps the screen size and the pixel ratio in step.
                    case SDL_WINDOWEVENT_SIZE_CHANGED: {
                        int w = 0, h = 0;
                        SDL_GetRendererOutputSize(_renderer, &w, &h);
                        _app->SetScreenSize(w, h);
                        TrackWindow();
                        _app->RequestRedraw();
                        break;
                    }
                    case SDL_WINDOWEVENT_MOVED:
                        TrackWindow();
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                        _app->RequestRedraw();
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
}

void Host::Draw() {
    // The drawer clears the frame itself; clearing here too would fill every pixel twice.
    if (_drawer && !_drawNothing) {
        _drawer(_renderer);
    } else {
        // Without a drawer, or with drawing switched off, the frame is still cleared to opaque
        // black so that no old content remains.
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
    }
    ++_framesDrawn;
}

void Host::Present() {
    // A headless run has no screen to show; its drawing stays in the offscreen surface, where a
    // screenshot can read it.
    if (_window)
        SDL_RenderPresent(_renderer);
}

std::vector<float> Host::TakeFrameTimes() {
    std::vector<float> out;
    // Swapping hands over the list without copying and leaves an empty one behind, so each
    // measurement is reported once.
    out.swap(_frameTimes);
    return out;
}

std::vector<float> Host::TakeUpdateTimes() {
    std::vector<float> out;
    out.swap(_updateTimes);
    return out;
}

void Host::RunFrame() {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    PollEvents();
    if (_beforeFrame)
        _beforeFrame();
    double dt;
    if (_options.headless) {
        // A fixed step ties the game clock to the frame count: 60 frames are one second however
        // fast they run, which keeps scripted runs repeatable.
        dt = 1.0 / 60.0;
    } else {
        unsigned long long now = SDL_GetTicks64();
        // Milliseconds to seconds: 16 ticks give 0.016.
        dt = (now - _lastTicks) / 1000.0;
        _lastTicks = now;
        if (dt > 0.25)
            dt = 0.25;  // after a stall, don't jump the game forward by seconds
    }
    const Uint64 updateStart = SDL_GetPerformanceCounter();
    _app->Step(dt);
    const Uint64 updateEnd = SDL_GetPerformanceCounter();
    ++_framesRun;
    // The request is consumed first, even while minimised, and is then lost. Restoring the window
    // asks for a new redraw, so the picture comes back.
    if (_app->ConsumeRedraw() && !_minimised) {
        Draw();
        Present();
    }
    // The cap limits memory when nobody collects the times; at 60 frames a second it is reached
    // after about 28 minutes. The time is taken before the sleep below, so it measures work and
    // not waiting.
    if (_frameTimes.size() < 100000) {
        const double msPerTick = 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
        _frameTimes.push_back(
                static_cast<float>(static_cast<double>(SDL_GetPerformanceCounter() - frameStart) * msPerTick));
        _updateTimes.push_back(static_cast<float>(static_cast<double>(updateEnd - updateStart) * msPerTick));
    }
    // The counter already includes this frame: with a limit of 3 the third frame sees 3 >= 3. The
    // last frame skips the audio probe and the sleep, so a short run ends at once.
    bool lastFrame = _options.frames >= 0 && _framesRun >= _options.frames;
    if (!_audio && _framesDrawn > 0 && !lastFrame) {
        // Probing for a sound card can take longer than everything else at start-up; it waits
        // until the first frame is on screen.
        _audio = std::make_unique<Engine::AudioDevice>();
    }
    if (!_options.headless && !lastFrame) {
        // Hold the target rate; a minimised window ticks slowly.
        int fps = _minimised ? 10 : _app->TargetFrameRate();
        // The rate must be above zero, as it divides here. At 60 a slot is 16 ms, so a frame that
        // has used 5 ms sleeps 11.
        unsigned long long frameMs = 1000ull / static_cast<unsigned>(fps);
        unsigned long long spent = SDL_GetTicks64() - _lastTicks;
        if (spent < frameMs)
            SDL_Delay(static_cast<Uint32>(frameMs - spent));
    }
}

int Host::Run() {
    while (!Quitting()) {
        // Tested before the frame, so a limit of 0 runs none and goes straight to the screenshot,
        // if one is wanted.
        if (_options.frames >= 0 && _framesRun >= _options.frames)
            break;
        RunFrame();
    }
    // The result becomes the program's exit status, so a screenshot that can't be saved makes the
    // run fail visibly.
    if (!_options.screenshot.empty() && !SaveScreenshot(_options.screenshot))
        return 1;
    return 0;
}

bool Host::SaveScreenshot(const std::string& path) {
    // Draws afresh and reads the pixels before presenting, because after SDL_RenderPresent the
    // back buffer's content is no longer defined.
    Draw();
    bool ok = Engine::SavePng(_renderer, path);
    Present();
    return ok;
}

void Host::Minimise() {
    if (_window)
        SDL_MinimizeWindow(_window);
}

// Three sources end the run: a quit event from SDL, a request through the application, and a
// signal caught by the installed handlers.
bool Host::Quitting() const { return _quit || _app->QuitRequested() || QuitSignalReceived() != 0; }

bool Host::OpenWindow() {
    std::filesystem::path file = _options.dataDir.empty()
                                         ? std::filesystem::path()
                                         : std::filesystem::path(_options.dataDir) / WindowSettings::FileName;
    std::optional<WindowPlacement> remembered;
    if (_options.resetWindow)
        LOG_INFO("window settings: forgotten (--reset-window); the window opens at its first size");
    else if (!file.empty())
        remembered = WindowSettings::Load(file);
    // The usable area leaves out panels and docks. If it can't be read, the full display bounds
    // are tried, and this starting value remains if that fails too.
    SDL_Rect usable{0, 0, 1920, 1080};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        SDL_GetDisplayBounds(0, &usable);
    WindowPlacement p;
    // A given size is centred and the remembered place ignored; only the remembered fullscreen
    // state carries over. For 540x960 in a usable area of 1920x1080 at 0,0, x is 690 and y is 60.
    if (_options.sizeGiven) {
        p.width = _options.width;
        p.height = _options.height;
        p.x = usable.x + (usable.w - p.width) / 2;
        p.y = usable.y + (usable.h - p.height) / 2;
        p.fullscreen = remembered && remembered->fullscreen;
    } else {
        p = WindowSettings::Choose(remembered, Displays(), {usable.x, usable.y, usable.w, usable.h});
    }
    if (_options.fullscreen)
        p.fullscreen = true;
    // Created hidden so that the minimum size and fullscreen are applied before the user sees the
    // window.
    _window = SDL_CreateWindow("Lantrove", p.x, p.y, p.width, p.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!_window) {
        LOG_ERROR("window failed: {}", SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(_window, WindowSettings::MinimumWidth, WindowSettings::MinimumHeight);
    // Kept even when starting in fullscreen, where TrackWindow won't record a place, so that
    // leaving fullscreen has a rectangle to return to.
    _windowed = p;
    _windowed.fullscreen = false;
    if (p.fullscreen)
        SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowWindow(_window);
    // Placed again once shown: a window manager's frame is known only then, and the position
    // set at creation may count it, which would move the window a little on every run.
    if (!p.fullscreen)
        SDL_SetWindowPosition(_window, p.x, p.y);
    LOG_INFO("window: {}x{} at {},{}{}", p.width, p.height, p.x, p.y, p.fullscreen ? ", fullscreen" : "");
    return true;
}

void Host::TrackWindow() {
    if (!_window)
        return;
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(_window, &w, &h);
    if (_renderer)
        SDL_GetRendererOutputSize(_renderer, &pw, &ph);
    // Skips zero sizes, which would spoil the ratio; the previous one stays in use. A window 540
    // points wide with 1080 output pixels gives 2.
    if (w > 0 && h > 0 && pw > 0 && ph > 0) {
        _pixelsPerPointX = float(pw) / float(w);
        _pixelsPerPointY = float(ph) / float(h);
    }
    Uint32 flags = SDL_GetWindowFlags(_window);
    // Only an ordinary window's rectangle is recorded. A fullscreen, minimised or maximised one
    // would overwrite the place to come back to.
    if ((flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) == 0 && w > 0 && h > 0) {
        int x = 0, y = 0;
        SDL_GetWindowPosition(_window, &x, &y);
        _windowed = {x, y, w, h, false};
    }
}

// SDL reports the mouse in window points, while the application works in output pixels: at a ratio
// of 2, the point 100,50 becomes 200,100.
Engine::Vector2 Host::ToPixels(int x, int y) const {
    return {float(x) * _pixelsPerPointX, float(y) * _pixelsPerPointY};
}

void Host::PressKey(Engine::Key key, unsigned modifiers) {
    // The modifiers must match exactly, so Shift+F11 or Ctrl+Alt+Enter go on to the application as
    // ordinary keys.
    if ((key == Engine::Key::F11 && modifiers == Engine::ModNone) ||
        (key == Engine::Key::Enter && modifiers == Engine::ModAlt)) {
        ToggleFullscreen();
        return;
    }
    _app->GetInput().PressKey(key, modifiers);
}

// SDL's desktop fullscreen flag contains this bit, so the test holds for both kinds of fullscreen.
bool Host::Fullscreen() const { return _window && (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0; }

void Host::SetFullscreen(bool on) {
    if (!_window || on == Fullscreen())
        return;
    if (on)
        TrackWindow();  // the windowed place to come back to
    // On failure nothing else is touched: the size and the remembered place stay as they were.
    if (SDL_SetWindowFullscreen(_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        LOG_WARN("window: fullscreen {} failed: {}", on ? "on" : "off", SDL_GetError());
        return;
    }
    if (!on) {
        // Some window managers forget the size; the remembered one comes back.
        SDL_SetWindowSize(_window, _windowed.width, _windowed.height);
        SDL_SetWindowPosition(_window, _windowed.x, _windowed.y);
    }
    // Updates the screen size right away, so the next step already lays out for the new size
    // without waiting for the window event.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    _app->SetScreenSize(w, h);
    _app->RequestRedraw();
    LOG_INFO("window: fullscreen {}", on ? "on" : "off");
}

Host::WindowState Host::Window() const {
    WindowState s;
    s.window = _window != nullptr;
    s.windowed = _windowed;
    // Without a window the current placement keeps its defaults, while the pixel size still comes
    // from the offscreen renderer.
    if (_window) {
        s.fullscreen = Fullscreen();
        SDL_GetWindowPosition(_window, &s.current.x, &s.current.y);
        SDL_GetWindowSize(_window, &s.current.width, &s.current.height);
        s.current.fullscreen = s.fullscreen;
    }
    if (_renderer)
        SDL_GetRendererOutputSize(_renderer, &s.pixelWidth, &s.pixelHeight);
    return s;
}

bool Host::SaveWindowSettings() const {
    if (!_window || _options.dataDir.empty())
        return false;
    // Combines the ordinary rectangle with the present mode, so a run closed in fullscreen can
    // start that way again and still know its windowed place.
    WindowPlacement p = _windowed;
    p.fullscreen = Fullscreen();
    return WindowSettings::Save(std::filesystem::path(_options.dataDir) / WindowSettings::FileName, p);
}

}  // namespace Platform::Host
