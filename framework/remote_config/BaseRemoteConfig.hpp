#pragma once
// Typed access to the remote-configuration service, and the tunables the framework's ad system
// needs. Every read asks the service anew, so a value activated later is seen by the next read;
// anything the service lacks or throws on reads as the property's default. The game derives
// the concrete class that names the keys and their defaults.
#include "framework/remote_config/PropertyRemoteConfig.hpp"
#include "platform/core/TimeSpan.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Platform::Services {
class IRemoteConfigService;
}
namespace Platform::DI {
class SignalBus;
}

namespace Tindrel::Environment::RemoteConfig {

using TimeSpan = Platform::Core::TimeSpan;

class BaseRemoteConfig {
public:
    // `service` and `signalBus` (the environment's bus, which declares RemoteConfigUpdateSignal)
    // must outlive this object. Without a service every read gives its default; without a bus
    // nobody is told of a fetch. The signal is fired from the service's poll (the main thread).
    BaseRemoteConfig(Platform::Services::IRemoteConfigService* service, Platform::DI::SignalBus* signalBus);
    virtual ~BaseRemoteConfig();
    BaseRemoteConfig(const BaseRemoteConfig&) = delete;
    BaseRemoteConfig& operator=(const BaseRemoteConfig&) = delete;

    // Starts one fetch-and-activate; called once when the environment starts.
    virtual void Initialize();

    virtual std::string ABGroupName() const = 0;
    virtual TimeSpan TimeBetweenRefreshBanner() const = 0;
    virtual bool ResetInterstitialTimerOnStartSession() const = 0;
    virtual bool ShowSplashBeforeInterstitial() const = 0;
    virtual bool ShowSplashBeforeRewarded() const = 0;
    virtual std::string MediationBannerName() const = 0;
    virtual std::string MediationInterstitialName() const = 0;
    virtual std::string MediationRewardedName() const = 0;

    // The service's integer narrowed to 32 bits, or the default.
    std::int32_t GetValue(const PropertyRemoteConfig<std::int32_t>& property) const;
    std::string GetValue(const PropertyRemoteConfig<std::string>& property) const;
    TimeSpan GetValueTimeSpan(const PropertyRemoteConfig<std::int32_t>& property) const;
    TimeSpan GetCachedTimeSpan(std::int32_t seconds) const;

private:
    Platform::Services::IRemoteConfigService* _service;
    Platform::DI::SignalBus* _signalBus;
    // Spans by whole seconds; entries stay for the run (there are only a few distinct values).
    mutable std::map<std::int32_t, TimeSpan> _cachedTimeSpan;
    // Lets a fetch that completes after this object is gone notice it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Tindrel::Environment::RemoteConfig
