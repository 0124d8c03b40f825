#include "game/app/Program.hpp"

#include "game/app/GalleryScene.hpp"
#include "game/app/GameAutomation.hpp"
#include "game/app/GameRoot.hpp"
#include "game/data/PlayerData.hpp"
#include "platform/core/HeapTrimmer.hpp"
#include "platform/core/Log.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/ResourceCache.hpp"
#include "platform/engine/Text.hpp"
#include "platform/host/AutomationDriver.hpp"
#include "platform/host/CommandLine.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/QuitSignals.hpp"
#include "platform/store/PreferencesStore.hpp"
#include "platform/tween/TweenManager.hpp"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>

#ifndef LANTROVE_VERSION
#define LANTROVE_VERSION "dev"
#endif

namespace Lantrove::App {

namespace {

void AddProgramCommands(::Platform::Host::AutomationDriver& driver, ::Platform::Store::PreferencesStore& prefs) {
    driver.SetTextReader([](const ::Platform::Engine::GameObject& o) -> std::optional<std::string> {
        if (auto* t = o.GetComponent<::Platform::Engine::Text>())
            return t->GetText();
        return std::nullopt;
    });
    driver.AddCommand("prefs", "prefs KEY", [&](const auto&, const std::string& key, ::Platform::Json::Node& a) {
        if (key.empty())
            throw std::runtime_error("missing key");
        a.Set("key", ::Platform::Json::Node::String(key));
        a.Set("exists", ::Platform::Json::Node::Boolean(prefs.HasKey(key)));
        if (prefs.HasKey(key))
            a.Set("value", ::Platform::Json::Node::String(prefs.GetString(key)));
    });
}

}  // namespace

int RunProgram(const std::vector<std::string>& args) {
    // Logs go to stderr: stdout belongs to the automation protocol.
    ::Platform::Log::UseStderr("lantrove");
    std::string error;
    auto options = ::Platform::Host::ParseCommandLine(args, error);
    std::string program = args.empty() ? "lantrove" : args[0];
    if (!options) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(::Platform::Host::UsageText(program).c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("lantrove %s\n", LANTROVE_VERSION);
        return 0;
    }
    ::Platform::Log::SetLevel(options->logLevel);
    // The name of the installed desktop entry (cmake/Install.cmake).
    options->appId = "org.lantrove.Lantrove";
    if (!options->lang.empty() && !Data::Player::PlayerData::IsGameLanguage(options->lang)) {
        std::fprintf(stderr, "%s: --lang needs one of ru, en, fr, it, es, pt, pl, de; got '%s'\n", program.c_str(),
                     options->lang.c_str());
        return 2;
    }
    // A data folder named on the command line keeps its cache beside it (tests and separate
    // profiles stay self-contained); the default ones are the XDG folders.
    std::filesystem::path cacheDir = options->dataDir.empty()
                                             ? std::filesystem::path(::Platform::Host::DefaultCacheDir())
                                             : std::filesystem::path(options->dataDir) / "cache";
    if (options->dataDir.empty())
        options->dataDir = ::Platform::Host::DefaultDataDir();
    std::error_code ec;
    std::filesystem::create_directories(options->dataDir, ec);
    if (ec) {
        LOG_ERROR("cannot create the data folder '{}': {}", options->dataDir, ec.message());
        return 1;
    }

    // What the run owns, in the order it is torn down in reverse: the player's preferences,
    // the host (window and engine), the tweens and the assets of the renderer.
    ::Platform::Store::PreferencesStore prefs(std::filesystem::path(options->dataDir) / "prefs.db");
    if (!options->lang.empty()) {
        // As if chosen in the language dialog: the game starts in it and does not ask.
        Data::Player::PlayerData::StoreLanguageChoice(prefs, options->lang);
    }
    ::Platform::Host::Host host(*options);
    if (!host.Init())
        return 1;
    ::Platform::Engine::Application& app = host.App();

    ::Platform::Tween::TweenManager tweens;
    // The allocator's free pages go back to the system once a few megabytes are free (a closed
    // screen's pictures, a finished level), so a long session stays at what it uses.
    ::Platform::Core::HeapTrimmer trimmer;
    app.AddFrameHook(::Platform::Engine::FramePhase::AfterRoutines,
                     [&trimmer](const ::Platform::Engine::Time&) { trimmer.Frame(); });
    app.AddFrameHook(::Platform::Engine::FramePhase::AfterRoutines,
                     [&tweens](const ::Platform::Engine::Time& t) { tweens.Update(t.deltaTime, t.unscaledDeltaTime); });
    ::Platform::Engine::ResourceCache assets;
    // Effects loaded before the audio device opened (it opens after the first frame) are
    // decoded a few per frame once it is open, never all in one frame nor at their first play.
    // Not in the frame a new scene starts in (it wakes every component) nor the next (it draws
    // the whole new screen).
    app.AddFrameHook(::Platform::Engine::FramePhase::AfterRoutines,
                     [&assets, &app, scene = static_cast<const void*>(nullptr),
                      quiet = 0](const ::Platform::Engine::Time&) mutable {
                         if (const void* active = &app.ActiveScene(); active != scene) {
                             scene = active;
                             quiet = 2;
                         }
                         if (quiet > 0) {
                             --quiet;
                             return;
                         }
                         assets.PrepareAudioClips(0.002);
                     });
    // The game's own type (assets/fonts, under its open font licence): bold for tiles, titles
    // and buttons, regular for body text.
    assets.SetDefaultFont("fonts/Comfortaa-Regular.ttf", "fonts/Comfortaa-Bold.ttf");
    ::Platform::Engine::Renderer renderer(host.Renderer(), assets);
    host.SetDrawer([&](SDL_Renderer*) { renderer.Draw(app); });

    // The game (the loading scene, then the game scene), or the engine gallery with --gallery.
    std::unique_ptr<GameRoot> game;
    if (options->gallery) {
        RegisterGallery(app, tweens);
        app.LoadScene("Gallery");
    } else {
        GameRootSettings settings;
        settings.dataDir = options->dataDir;
        settings.cacheDir = cacheDir;
        settings.cloudDir = options->cloudDir;
        settings.assetsRoot = assets.Root();
        settings.tweens = &tweens;
        settings.resources = &assets;
        settings.device.KeepScreenAwake = [] { SDL_DisableScreenSaver(); };
        settings.device.MoveTaskToBack = [&host] { host.Minimise(); };
        if (!options->headless) {
            // SDL hands the address to the desktop's URL handler; no shell is involved.
            settings.device.OpenUrl = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
        }
        game = std::make_unique<GameRoot>(app, prefs, std::move(settings));
        game->Start();
    }

    int rc = 0;
    if (options->automation) {
        ::Platform::Host::AutomationDriver driver(host);
        AddProgramCommands(driver, prefs);
        if (game)
            InstallGameAutomation(*game, driver, app);
        if (options->headless) {
            driver.RunBlocking(0, std::cout);
        } else {
            host.SetBeforeFrame([&] { driver.PollStdin(std::cout); });
            rc = host.Run();
        }
    } else {
        rc = host.Run();
    }
    if (int signal = ::Platform::Host::QuitSignalReceived(); signal != 0)
        LOG_INFO("quitting on signal {}: saving and closing", signal);
    // The scenes go first, while the tweens and assets they use are still there.
    app.ActiveScene().DestroyAll();
    app.PersistentScene().DestroyAll();
    game.reset();
    tweens.KillAll();
    if (!prefs.Save())
        LOG_WARN("the preferences could not be saved");
    return rc;
}

}  // namespace Lantrove::App
