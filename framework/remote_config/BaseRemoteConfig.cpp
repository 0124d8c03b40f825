/*
 * Reads typed settings with a default for each failure, and announces a successful fetch on the
 * signal bus. Both GetValue overloads go through ReadOr, handing it the key, the default and a
 * small reader that converts the service's value; time spans build on the integer read. Reads do
 * not wait for Initialize or its fetch: they take whatever the service holds at that moment.
 */
#include "framework/remote_config/BaseRemoteConfig.hpp"

#include "framework/remote_config/RemoteConfigUpdateSignal.hpp"
#include "platform/core/Log.hpp"
#include "platform/di/SignalBus.hpp"
#include "platform/services/RemoteConfigService.hpp"

#include <exception>

namespace Tindrel::Environment::RemoteConfig {

namespace {

using Platform::Services::ConfigValue;
using Platform::Services::IRemoteConfigService;
using Platform::Services::ValueSource;

// Reads through `read`, or gives `fallback` when the service has no value or throws. A failing
// key is logged once per run so a broken value does not flood the log at every read.
template <typename T, typename Read>
T ReadOr(const IRemoteConfigService* service, const std::string& key, const T& fallback, Read read) {
    if (!service) {
        return fallback;
    }
    try {
        ConfigValue value = service->GetValue(key);
        // A key without a value is an ordinary case, so it gives the default without a log entry.
        if (value.Source() == ValueSource::None) {
            return fallback;
        }
        // The conversion runs inside the try, so a value that cannot be converted and throws also
        // ends in the default.
        return read(value);
    } catch (const std::exception& error) {
        if (Platform::Log::FirstTime("remote_config.read." + key)) {
            LOG_WARN("remote config: reading \"{}\" failed ({}); using the default", key, error.what());
        }
    } catch (...) {
        // Both handlers use the same log key, so a setting that fails in different ways is still
        // reported only once.
        if (Platform::Log::FirstTime("remote_config.read." + key)) {
            LOG_WARN("remote config: reading \"{}\" failed; using the default", key);
        }
    }
    return fallback;
}

}  // namespace

BaseRemoteConfig::BaseRemoteConfig(IRemoteConfigService* service, Platform::DI::SignalBus* signalBus)
        : _service(service), _signalBus(signalBus) {}

// Destroying the object releases _alive, which is what expires the weak pointer held by a pending
// fetch.
BaseRemoteConfig::~BaseRemoteConfig() = default;

void BaseRemoteConfig::Initialize() {
    if (!_service) {
        LOG_WARN("remote config: no service; using the defaults");
        return;
    }
    // The callback gets a weak pointer because a shared one would keep the flag alive, and the
    // callback could then never notice that the object is gone.
    std::weak_ptr<bool> alive = _alive;
    try {
        _service->FetchAndActivate([this, alive](bool completed) {
            // The lifetime test comes first and uses only the captured copy, since the steps after
            // it reach members through this.
            if (alive.expired() || !completed) {
                return;
            }
            bool success = false;
            try {
                success = _service->LastFetch() == Platform::Services::LastFetchStatus::Success;
            } catch (const std::exception& error) {
                LOG_ERROR("remote config: reading the fetch status failed: {}", error.what());
            }
            // Completion alone is not enough: the service must also report success. If reading the
            // status threw, success is still false and no signal is sent.
            if (success && _signalBus) {
                _signalBus->Fire<RemoteConfigUpdateSignal>();
            }
        });
    } catch (const std::exception& error) {
        // This covers starting the fetch. A callback that the service runs later is outside this
        // try, which is why the status read has its own handler.
        LOG_ERROR("remote config: starting the fetch failed: {}; using the defaults", error.what());
    } catch (...) {
        LOG_ERROR("remote config: starting the fetch failed; using the defaults");
    }
}

std::int32_t BaseRemoteConfig::GetValue(const PropertyRemoteConfig<std::int32_t>& property) const {
    return ReadOr(_service, property.Name(), property.DefaultValue(),
                  [](const ConfigValue& value) { return static_cast<std::int32_t>(value.LongValue()); });
}

std::string BaseRemoteConfig::GetValue(const PropertyRemoteConfig<std::string>& property) const {
    return ReadOr(_service, property.Name(), property.DefaultValue(),
                  [](const ConfigValue& value) { return value.StringValue(); });
}

TimeSpan BaseRemoteConfig::GetValueTimeSpan(const PropertyRemoteConfig<std::int32_t>& property) const {
    // The default takes the same way, so a missing setting also comes back as a span of seconds.
    return GetCachedTimeSpan(GetValue(property));
}

TimeSpan BaseRemoteConfig::GetCachedTimeSpan(std::int32_t seconds) const {
    // An existing entry is kept and returned. The map changes inside a const method, so calls from
    // several threads would need a lock around them.
    return _cachedTimeSpan.try_emplace(seconds, TimeSpan::FromSeconds(seconds)).first->second;
}

}  // namespace Tindrel::Environment::RemoteConfig
