#include "platform/host/Host.hpp"

#include "platform/core/Log.hpp"
#include "platform/engine/AudioDevice.hpp"
#include "platform/engine/Screenshot.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

namespace Platform::Host {

namespace {

// A GPU is worth using only where the system exposes a render node; otherwise SDL's default
// software path would still load the GL stack for nothing.
bool GpuPresent() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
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
        default:
            return Engine::Key::Other;
    }
}

}  // namespace

Host::Host(const Options& options)
        : _options(options), _app(std::make_unique<Engine::Application>(options.width, options.height)) {}

Host::~Host() {
    // The scenes go first: their components may still hold textures or audio of SDL's.
    _app.reset();
    _audio.reset();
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
        _drawNothing = blank != nullptr && *blank != '\0';
        if (_drawNothing)
            LOG_WARN("LANTROVE_DRAW_NOTHING is set: every frame is left black");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    bool software = _options.software || _options.headless || !GpuPresent();
    if (software) {
        // Draw straight into the window's framebuffer instead of through an emulated GL.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        LOG_ERROR("SDL could not start: {}", SDL_GetError());
        return false;
    }
    _sdlStarted = true;
    IMG_Init(IMG_INIT_PNG);

    if (_options.headless) {
        _offscreen = SDL_CreateRGBSurfaceWithFormat(0, _options.width, _options.height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!_offscreen) {
            LOG_ERROR("offscreen surface failed: {}", SDL_GetError());
            return false;
        }
        _renderer = SDL_CreateSoftwareRenderer(_offscreen);
    } else {
        _window = SDL_CreateWindow("Lantrove", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _options.width,
                                   _options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!_window) {
            LOG_ERROR("window failed: {}", SDL_GetError());
            return false;
        }
        Uint32 flags = software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
        _renderer = SDL_CreateRenderer(_window, -1, flags);
        if (!_renderer && !software)
            _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
        SDL_StartTextInput();
    }
    if (!_renderer) {
        LOG_ERROR("renderer failed: {}", SDL_GetError());
        return false;
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    int w = _options.width, h = _options.height;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    _app->SetScreenSize(w, h);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(_renderer, &info);
    LOG_INFO("renderer: {} ({}x{}){}", info.name ? info.name : "?", w, h, _options.headless ? ", headless" : "");
    _lastTicks = SDL_GetTicks64();
    return true;
}

void Host::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                _quit = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    _app->QueuePointerDown({float(e.button.x), float(e.button.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    _app->QueuePointerUp({float(e.button.x), float(e.button.y)});
                break;
            case SDL_MOUSEMOTION:
                _app->QueuePointerMove({float(e.motion.x), float(e.motion.y)});
                break;
            case SDL_MOUSEWHEEL: {
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                _app->QueueScroll({float(x), float(y)}, {e.wheel.preciseX, e.wheel.preciseY});
                break;
            }
            case SDL_KEYDOWN:
                _app->GetInput().PressKey(MapKey(e.key.keysym.sym));
                break;
            case SDL_TEXTINPUT:
                _app->GetInput().AddText(e.text.text);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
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
                    case SDL_WINDOWEVENT_SIZE_CHANGED: {
                        int w = 0, h = 0;
                        SDL_GetRendererOutputSize(_renderer, &w, &h);
                        _app->SetScreenSize(w, h);
                        break;
                    }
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
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    if (_drawer && !_drawNothing)
        _drawer(_renderer);
    ++_framesDrawn;
}

void Host::Present() {
    if (_window)
        SDL_RenderPresent(_renderer);
}

void Host::RunFrame() {
    PollEvents();
    if (_beforeFrame)
        _beforeFrame();
    double dt;
    if (_options.headless) {
        dt = 1.0 / 60.0;
    } else {
        unsigned long long now = SDL_GetTicks64();
        dt = (now - _lastTicks) / 1000.0;
        _lastTicks = now;
        if (dt > 0.25)
            dt = 0.25;  // after a stall, don't jump the game forward by seconds
    }
    _app->Step(dt);
    ++_framesRun;
    if (_app->ConsumeRedraw() && !_minimised) {
        Draw();
        Present();
    }
    bool lastFrame = _options.frames >= 0 && _framesRun >= _options.frames;
    if (!_audio && _framesDrawn > 0 && !lastFrame) {
        // Probing for a sound card can take longer than everything else at start-up; it waits
        // until the first frame is on screen.
        _audio = std::make_unique<Engine::AudioDevice>();
    }
    if (!_options.headless && !lastFrame) {
        // Hold the target rate; a minimised window ticks slowly.
        int fps = _minimised ? 10 : _app->TargetFrameRate();
        unsigned long long frameMs = 1000ull / static_cast<unsigned>(fps);
        unsigned long long spent = SDL_GetTicks64() - _lastTicks;
        if (spent < frameMs)
            SDL_Delay(static_cast<Uint32>(frameMs - spent));
    }
}

int Host::Run() {
    while (!Quitting()) {
        if (_options.frames >= 0 && _framesRun >= _options.frames)
            break;
        RunFrame();
    }
    if (!_options.screenshot.empty() && !SaveScreenshot(_options.screenshot))
        return 1;
    return 0;
}

bool Host::SaveScreenshot(const std::string& path) {
    Draw();
    bool ok = Engine::SavePng(_renderer, path);
    Present();
    return ok;
}

void Host::Minimise() {
    if (_window)
        SDL_MinimizeWindow(_window);
}

}  // namespace Platform::Host
