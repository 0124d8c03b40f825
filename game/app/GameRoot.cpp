/*
 * Creates the services that outlive the scenes, offers them through the project container and
 * drives them from frame hooks until the root goes. The constructor makes each service before the
 * ones that take a pointer or reference to it, then fills the container, makes the injector and
 * adds the hooks. Starting the root only registers the scenes and asks for the loading one; after
 * that the work is done frame by frame. The hooks and the ad fetch function hold raw pointers to
 * the root or its members, so teardown order matters.
 */
#include "game/app/GameRoot.hpp"

#include "game/core/EnvironmentComponent.hpp"
#include "game/app/GameScenes.hpp"
#include "game/content/EngineResourceReader.hpp"
#include "game/data/Storage.hpp"
#include "game/data/InjectFromPrefsAttribute.hpp"
#include "framework/ads/AdsRuntime.hpp"
#include "framework/ads/wrappers/AdFactory.hpp"
#include "framework/ads/wrappers/mopub/MopubAdFactory.hpp"
#include "framework/ads/wrappers/yandex/YandexAdFactory.hpp"
#include "platform/di/Binder.hpp"
#include "platform/net/WebClient.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/ResourceCache.hpp"
#include "platform/store/PreferencesStore.hpp"

#include <cstdlib>

namespace Lantrove::App {

using ::Platform::Engine::FramePhase;

namespace {

// The two networks the mediating SDK mediates; the identifiers are local placeholders.
std::vector<::Platform::Services::MopubMediatedNetwork> MediatedNetworks() {
    // Each entry pairs an adapter name with its string settings. The zone list is one string that
    // itself holds a JSON array, hence the raw literal with its quotes.
    return {{"LocalNetworkAdapterConfiguration", {{"appId", "000000000000000000000001"}}},
            {"LocalZonesAdapterConfiguration",
             {{"appId", "app00000000000000001"},
              {"allZoneIds", R"(["zone0000000000000001","zone0000000000000002","zone0000000000000003"])"}}}};
}

}  // namespace

// Members initialise in the order the class declares them, so _settings and _ownTweens must stay
// declared before _tweens, which reads both. The initialisers read _settings, since the parameter
// has already been moved from.
GameRoot::GameRoot(::Platform::Engine::Application& app, ::Platform::Store::PreferencesStore& prefs,
                   GameRootSettings settings)
        : _app(&app),
          _settings(std::move(settings)),
          _ownTweens(_settings.tweens ? nullptr : std::make_unique<::Platform::Tween::TweenManager>()),
          _tweens(_settings.tweens ? _settings.tweens : _ownTweens.get()),
          _remote(std::make_unique<::Platform::Services::LocalRemoteConfig>(
                  ::Platform::Services::LocalRemoteConfigSettings{
                          .dataDir = _settings.dataDir, .url = {}, .fetcher = {}})),
          _events(std::make_unique<::Platform::Services::LocalEventProfileAnalytics>(_settings.dataDir)),
          _typed(std::make_unique<::Platform::Services::LocalTypedAnalytics>(_settings.dataDir)),
          _third(std::make_unique<::Platform::Services::LocalInitOnlyAnalytics>()) {
    if (_settings.resources != nullptr) {
        _resources = std::make_unique<Data::Preset::EngineResourceReader>(*_settings.resources);
    } else {
        _resources = std::make_unique<Data::Preset::FileResourceReader>(_settings.assetsRoot / "Resources");
    }
    // The binding gets raw pointers to the three analytics services, which are declared before it
    // and so destroyed after it.
    _metrica = std::make_unique<Helpers::MetricaHelper::Binding>(
            Helpers::MetricaServices{.EventsAndProfile = _events.get(), .Typed = _typed.get(), .Third = _third.get()});
    _notifications = std::make_unique<::Platform::Services::LocalNotifications>(_settings.dataDir, _clock);
    _notificationBinding = std::make_unique<Helpers::NotificationHelper::Binding>(
            Helpers::NotificationServices{.Notifications = _notifications.get(), .Clock = &_clock});

    _web = std::make_unique<::Platform::Net::WebClient>();
    _platform.cloudDir = _settings.cloudDir;
    // The default cloud folder sits beside the data folder: "/home/a/data" gives
    // "/home/a/lantrove-cloud". With both folders empty the path stays empty.
    if (_platform.cloudDir.empty() && !_settings.dataDir.empty()) {
        std::filesystem::path data = _settings.dataDir.lexically_normal();
        // A trailing slash survives normalising, and parent_path would then strip only the slash:
        // "/home/a/data/" would put the cloud folder inside the data folder. Dropping the slash
        // first gives both spellings the same result.
        if (!data.has_filename()) {
            data = data.parent_path();  // "dir/"
        }
        _platform.cloudDir = data.parent_path() / "lantrove-cloud";
    }
    // When the variable is unset or empty, userName keeps its default.
    if (const char* user = std::getenv("USER"); user != nullptr && *user != '\0') {
        _platform.userName = user;
    }
    // One network stands behind both ad factories, so the single poll in the frame hook serves
    // both. It is made first because they take it, or the SDK over it, by reference.
    _adNetwork = std::make_unique<::Platform::Services::LocalAdNetwork>(
            ::Platform::Services::LocalAdNetworkSettings::Load(_settings.dataDir));
    _mopub = std::make_unique<::Platform::Services::LocalMopubSdk>(*_adNetwork);
    _adFactory = std::make_unique<Tindrel::Environment::Ads::Wrappers::AdFactory>(
            std::make_unique<Tindrel::Environment::Ads::Wrappers::Yandex::YandexAdFactory>(*_adNetwork, _clock),
            std::make_unique<Tindrel::Environment::Ads::Wrappers::Mopub::MopubAdFactory>(*_mopub, _clock,
                                                                                         MediatedNetworks()));
    _adsRuntime = std::make_unique<Tindrel::Environment::Ads::AdsRuntime>();
    _adsRuntime->Factory = _adFactory.get();
    // Holds the web client without owning it; _web is declared before _adsRuntime and so outlives
    // this function. A failed request still calls done, with false and whatever body there is.
    _adsRuntime->Fetch = [web = _web.get()](const std::string& url, std::function<void(bool, std::string)> done) {
        web->Get(url, [done = std::move(done)](const ::Platform::Net::WebRequest& request) {
            done(request.IsSuccess(), request.Body());
        });
    };

    _project.Bind<Data::Player::Preferences>().FromInstance(prefs);
    _project.Bind<::Platform::Core::IClock>().FromInstance(_clock);
    _project.Bind<Tindrel::Components::SingletonRegistry>().FromInstance(_singletons);
    _project.Bind<::Platform::Core::Random>().FromInstance(_random);
    _project.Bind<::Platform::Core::Device>().FromInstance(_device);
    _project.Bind<Data::Preset::IResourceReader>().FromInstance(*_resources);
    _project.Bind<::Platform::Tween::TweenManager>().FromInstance(*_tweens);
    // Bound only when the program gave a cache, so code that resolves it must cope with runs that
    // have none.
    if (_settings.resources != nullptr) {
        _project.Bind<::Platform::Engine::ResourceCache>().FromInstance(*_settings.resources);
    }
    _project.Bind<::Platform::Services::IRemoteConfigService>().FromInstance(*_remote);
    _project.Bind<::Platform::Net::WebClient>().FromInstance(*_web);
    _project.Bind<Environment::Network::Platform::DesktopPlatformSettings>().FromInstance(_platform);
    // Set before the bind below, so the container is handed a folder with its path filled in.
    _pictures.path = _settings.cacheDir.empty() ? _settings.dataDir / "cache" : _settings.cacheDir;
    _project.Bind<GameSystem::Dialogs::PictureCacheFolder>().FromInstance(_pictures);
    _project.Bind<GameSystem::DeviceHooks>().FromInstance(_settings.device);
    _project.Bind<::Platform::Services::LocalAdNetwork>().FromInstance(*_adNetwork);
    _project.Bind<Tindrel::Environment::Ads::AdsRuntime>().FromInstance(*_adsRuntime);
    _project.Bind<::Platform::DI::PoolWarmup>().FromInstance(_poolWarmup);
    _injector = std::make_unique<::Platform::DI::ComponentInjector>(_project, app);

    // The service's completions are delivered on its poll, once per frame on the main thread.
    // The web client's transfers are moved on and completed there too; the ad network answers on
    // the unscaled clock (an ad's latency does not stop with the game).
    _pollHook = app.AddFrameHook(FramePhase::BeforeUpdate, [this](const ::Platform::Engine::Time& t) {
        _remote->Poll();
        _web->Poll();
        _adNetwork->Poll(t.unscaledTime);
    });
    // The pools' initial items, made late in each frame's update.
    _warmupHook = app.AddFrameHook(FramePhase::Layout, [this](const ::Platform::Engine::Time&) { WarmPools(); });
    // A manager given by the program is stepped by the program; stepping it here too would advance
    // its tweens twice a frame.
    if (_ownTweens) {
        _tweenHook = app.AddFrameHook(FramePhase::AfterRoutines, [this](const ::Platform::Engine::Time& t) {
            _ownTweens->Update(t.deltaTime, t.unscaledDeltaTime);
        });
    }
}

GameRoot::~GameRoot() {
    // The scene's components go first, while the services they point at still exist.
    _app->ActiveScene().DestroyAll();
    // The hooks capture this and the application outlives the root, so a hook left behind would
    // run on a destroyed object.
    _app->RemoveFrameHook(_pollHook);
    _app->RemoveFrameHook(_warmupHook);
    _adNetwork->SetPresenter(nullptr);
    // Zero means no tween hook was added, because the tweens belong to the program.
    if (_tweenHook != 0) {
        _app->RemoveFrameHook(_tweenHook);
    }
}

// Registration comes first because LoadScene finds the scene by its name.
void GameRoot::Start() {
    RegisterGameScenes(*_app, _settings.assetsRoot, _settings.environment);
    _app->LoadScene(LoadingSceneName);
}

void GameRoot::WarmPools() {
    // Not in the frame a scene wakes in (it injects and wakes every component of it) nor the
    // next (it draws the whole new screen).
    if (const void* active = &_app->ActiveScene(); active != _warmupScene) {
        // Kept only to compare addresses and never dereferenced, so the old scene may already be
        // gone.
        _warmupScene = active;
        _warmupQuietFrames = 2;
    }
    // With the count set to 2 in frame N, frames N and N+1 return here and frame N+2 is the first
    // that may fill pools.
    if (_warmupQuietFrames > 0) {
        --_warmupQuietFrames;
        return;
    }
    // Tested before the storage lookup, so once the pools are full a frame costs no scene search.
    if (!_poolWarmup.Pending()) {
        return;
    }
    // One kind of background work at a time: the sound effects' decoding takes a few milliseconds
    // a frame of its own, the word index's worker a core for a few tens of milliseconds, and
    // nothing needs the pools before they are done.
    Data::Player::Storage* storage = ActiveStorage();
    // Only a preset that exists and is still loading holds the pools back; with no storage or no
    // preset the warm-up goes on.
    if (storage != nullptr && storage->HasPreset() && !storage->Preset().Loaded()) {
        return;
    }
    if (_settings.resources != nullptr && _settings.resources->AudioClipsWaiting()) {
        return;
    }
    // The default of 0.0003 s is 0.3 ms, under 2% of a 16.7 ms frame at 60 frames a second.
    _poolWarmup.Step(_settings.poolWarmupSeconds);
}

// Looks the storage up afresh on each call and gives null if the scene, the object or the
// component is not there. The pointer is borrowed from the scene, so don't keep it across a scene
// change.
Data::Player::Storage* GameRoot::ActiveStorage() const {
    ::Platform::Engine::Scene& scene = _app->ActiveScene();
    if (scene.Name() != GameSceneName) {
        return nullptr;
    }
    ::Platform::Engine::GameObject* environment = scene.Find("Environment");
    auto* component = environment ? environment->GetComponent<Environment::EnvironmentComponent>() : nullptr;
    return component ? component->Storage() : nullptr;
}

}  // namespace Lantrove::App
