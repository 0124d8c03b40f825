#pragma once
// Runs an Application in an SDL window (or headless, into an offscreen surface): turns SDL
// events into pointer, key and text input, steps frames at the target rate, pauses the game
// when the window is minimised or loses focus, and draws and presents only when something
// asked for a redraw. Headless runs use a fixed 60 Hz clock, so they are repeatable.
//
// The window is a desktop one: it opens where it was left (WindowSettings, in the data
// folder) or phone-shaped at 90% of the display's height, keeps a minimum size, draws at the
// display's real pixel size (pointer positions are scaled from window points to pixels), and
// F11 or Alt+Enter switch desktop fullscreen on and off. SIGTERM and SIGINT end the run like
// closing the window.
#include "platform/engine/Application.hpp"
#include "platform/host/CommandLine.hpp"
#include "platform/host/WindowSettings.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Engine {
class AudioDevice;
}

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace Platform::Host {

class Host {
public:
    explicit Host(const Options& options);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    // Opens the window (or the offscreen target) and the audio device. False on failure
    // (logged); audio failing is not a failure.
    bool Init();

    Engine::Application& App() { return *_app; }
    SDL_Renderer* Renderer() const { return _renderer; }
    bool Headless() const { return _options.headless; }
    // The audio output, opened once the first frame is on screen (null before, or closed when
    // there is no device).
    Engine::AudioDevice* Audio() const { return _audio.get(); }

    // Draws the application into the renderer, the whole frame including its clear (the host
    // does not clear under it); set by the composition root (the default only clears the screen).
    void SetDrawer(std::function<void(SDL_Renderer*)> drawer) { _drawer = std::move(drawer); }
    // Called once per frame before the application steps (the automation driver polls here).
    void SetBeforeFrame(std::function<void()> fn) { _beforeFrame = std::move(fn); }

    // One frame: events, step, draw if needed, present, wait for the next frame's time.
    void RunFrame();
    // Runs frames until the application quits, the window closes, or `frames` frames ran.
    int Run();
    // Draws the current state now (whether or not a redraw was requested) and saves it.
    bool SaveScreenshot(const std::string& path);
    long long FramesRun() const { return _framesRun; }
    long long FramesDrawn() const { return _framesDrawn; }
    // The wall time of each frame run since the last call, in milliseconds: events, update,
    // draw and present, not the wait for the target rate (at most the last 100,000 frames).
    std::vector<float> TakeFrameTimes();
    // The same frames' update alone (the application's step: scene loads, input, components,
    // routines, tweens, layout), in milliseconds.
    std::vector<float> TakeUpdateTimes();
    void RequestQuit() { _quit = true; }
    // The run should end: a quit request, the window closed, or SIGTERM/SIGINT.
    bool Quitting() const;
    // Sends the window to the background (what "close the app" does on the desktop).
    void Minimise();

    // A key from the keyboard (or the automation driver): the window's own keys (F11,
    // Alt+Enter) act on the window; every other key goes to the application's input.
    void PressKey(Engine::Key key, unsigned modifiers);
    // Switches desktop fullscreen (no mode change) on or off. Nothing without a window.
    void SetFullscreen(bool on);
    void ToggleFullscreen() { SetFullscreen(!Fullscreen()); }
    bool Fullscreen() const;

    struct WindowState {
        bool window = false;  // false when headless
        bool fullscreen = false;
        WindowPlacement current;   // where the window is now, in window coordinates
        WindowPlacement windowed;  // what is remembered: the last windowed place and size
        int pixelWidth = 0;        // the drawing surface in device pixels
        int pixelHeight = 0;
    };
    WindowState Window() const;
    // Writes the window's placement to the data folder's settings file (done when the host
    // goes; public for the automation driver and tests).
    bool SaveWindowSettings() const;

private:
    void PollEvents();
    void Draw();
    void Present();
    bool OpenWindow();
    // Notes the window's windowed place (not while fullscreen) and the points-to-pixels scale.
    void TrackWindow();
    Engine::Vector2 ToPixels(int x, int y) const;

    Options _options;
    std::unique_ptr<Engine::Application> _app;
    std::unique_ptr<Engine::AudioDevice> _audio;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _offscreen = nullptr;
    bool _sdlStarted = false;
    bool _quit = false;
    bool _minimised = false;
    WindowPlacement _windowed;
    float _pixelsPerPointX = 1;
    float _pixelsPerPointY = 1;
    // Headless runs with LANTROVE_DRAW_NOTHING set skip the drawer (a test aid).
    bool _drawNothing = false;
    long long _framesRun = 0;
    long long _framesDrawn = 0;
    std::vector<float> _frameTimes;
    std::vector<float> _updateTimes;
    unsigned long long _lastTicks = 0;
    std::function<void(SDL_Renderer*)> _drawer;
    std::function<void()> _beforeFrame;
};

}  // namespace Platform::Host
