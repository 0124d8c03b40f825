#pragma once
// The composition root of a run: the project container with the services that outlive the
// scenes (the preferences store, the clock, the random source, the device, the resources, the
// tween manager, the remote-configuration service, analytics, local notifications, the web
// client of the online services, the ad networks) and the hooks that drive them
// each frame, the component injector, and the two game scenes. The program (and tests) own
// one, after the application and the preferences store, which must outlive it.
#include "framework/components/BaseSingleton.hpp"
#include "game/app/EnvironmentSettings.hpp"
#include "game/app/LoadingComponent.hpp"
#include "game/app/SettableClock.hpp"
#include "game/content/IResourceReader.hpp"
#include "game/online/analytics/MetricaHelper.hpp"
#include "game/online/NotificationHelper.hpp"
#include "game/dialogs/cross/URLImageComponent.hpp"
#include "game/online/network/DesktopPlatform.hpp"
#include "platform/core/Device.hpp"
#include "platform/core/Random.hpp"
#include "platform/di/ComponentInjector.hpp"
#include "platform/di/Container.hpp"
#include "platform/di/PoolWarmup.hpp"
#include "platform/net/WebClient.hpp"
#include "platform/services/LocalAdNetwork.hpp"
#include "platform/services/LocalAnalytics.hpp"
#include "platform/services/LocalMopubSdk.hpp"
#include "platform/services/LocalNotifications.hpp"
#include "platform/services/LocalRemoteConfig.hpp"
#include "platform/tween/TweenManager.hpp"

#include <filesystem>
#include <memory>
#include <optional>

namespace Platform::Net {
class WebClient;
}
namespace Tindrel::Environment::Ads {
struct AdsRuntime;
namespace Wrappers {
class AdFactory;
}
}  // namespace Tindrel::Environment::Ads
namespace Platform::Engine {
class Application;
class ResourceCache;
}  // namespace Platform::Engine
namespace Platform::Store {
class PreferencesStore;
}
namespace Lantrove::Data::Player {
class Storage;
}

namespace Lantrove::App {

struct GameRootSettings {
    std::filesystem::path dataDir;
    // Where what can be fetched or made again goes (downloaded pictures); not made until used.
    std::filesystem::path cacheDir;
    // The platform game services' cloud folder; empty: "lantrove-cloud" beside the data folder.
    std::filesystem::path cloudDir;
    std::filesystem::path assetsRoot;
    GameSystem::DeviceHooks device;
    // The program's tween manager, stepped by the program; null: the root owns and steps one.
    ::Platform::Tween::TweenManager* tweens = nullptr;
    // The program's resource cache for the text resources; null: files under assetsRoot.
    ::Platform::Engine::ResourceCache* resources = nullptr;
    // The online services' and the ad mediation's addresses and the ad units; none: read from
    // assetsRoot's config/Environment.json (and LANTROVE_SERVER) whenever the game scene is built.
    std::optional<Environment::EnvironmentSettings> environment;
    // The scenes' pools make their initial items after the scene wakes, this long a frame
    // (seconds; at least one item a frame), instead of all in the frame that wakes it. A few
    // milliseconds in all, so a small share a frame keeps each frame's update short.
    double poolWarmupSeconds = 0.0003;
};

class GameRoot {
public:
    // `app` and `prefs` (not owned) must outlive the root.
    GameRoot(::Platform::Engine::Application& app, ::Platform::Store::PreferencesStore& prefs,
             GameRootSettings settings);
    ~GameRoot();
    GameRoot(const GameRoot&) = delete;
    GameRoot& operator=(const GameRoot&) = delete;

    // Registers the scenes and loads the loading scene (at the start of the next frame).
    void Start();

    ::Platform::DI::Container& Project() { return _project; }
    ::Platform::DI::PoolWarmup& PoolWarmup() { return _poolWarmup; }
    SettableClock& Clock() { return _clock; }
    ::Platform::Tween::TweenManager& Tweens() { return *_tweens; }
    ::Platform::Services::LocalRemoteConfig& RemoteService() { return *_remote; }
    ::Platform::Services::LocalNotifications& Notifications() { return *_notifications; }
    ::Platform::Net::WebClient& Web() { return *_web; }
    // The local ad network behind both ad SDKs (its settings from <data>/ads_network.json).
    ::Platform::Services::LocalAdNetwork& AdNetwork() { return *_adNetwork; }
    // The storage of the game scene, once it is the active scene; null before.
    Data::Player::Storage* ActiveStorage() const;

private:
    // Makes pools' initial items when no other background work runs (a frame hook).
    void WarmPools();

    ::Platform::Engine::Application* _app;
    GameRootSettings _settings;
    SettableClock _clock;
    Tindrel::Components::SingletonRegistry _singletons;
    ::Platform::Core::Random _random;
    ::Platform::Core::Device _device;
    std::unique_ptr<Data::Preset::IResourceReader> _resources;
    std::unique_ptr<::Platform::Tween::TweenManager> _ownTweens;
    ::Platform::Tween::TweenManager* _tweens;
    std::unique_ptr<::Platform::Services::LocalRemoteConfig> _remote;
    std::unique_ptr<::Platform::Services::LocalEventProfileAnalytics> _events;
    std::unique_ptr<::Platform::Services::LocalTypedAnalytics> _typed;
    std::unique_ptr<::Platform::Services::LocalInitOnlyAnalytics> _third;
    std::unique_ptr<Helpers::MetricaHelper::Binding> _metrica;
    std::unique_ptr<::Platform::Services::LocalNotifications> _notifications;
    std::unique_ptr<Helpers::NotificationHelper::Binding> _notificationBinding;
    std::unique_ptr<::Platform::Net::WebClient> _web;
    Environment::Network::Platform::DesktopPlatformSettings _platform;
    GameSystem::Dialogs::PictureCacheFolder _pictures;
    std::unique_ptr<::Platform::Services::LocalAdNetwork> _adNetwork;
    std::unique_ptr<::Platform::Services::LocalMopubSdk> _mopub;
    std::unique_ptr<Tindrel::Environment::Ads::Wrappers::AdFactory> _adFactory;
    std::unique_ptr<Tindrel::Environment::Ads::AdsRuntime> _adsRuntime;
    // Before the project container: the scenes' pools leave it as they go.
    ::Platform::DI::PoolWarmup _poolWarmup;
    ::Platform::DI::Container _project;
    std::unique_ptr<::Platform::DI::ComponentInjector> _injector;
    int _pollHook = 0;
    int _tweenHook = 0;
    int _warmupHook = 0;
    const void* _warmupScene = nullptr;  // the active scene as the warm-up last saw it
    int _warmupQuietFrames = 0;
};

}  // namespace Lantrove::App
