#pragma once
// One typed key of the remote configuration: the service's key and the value used when the
// service holds none. Made afresh for each read; owns nothing.
#include <cstdint>
#include <string>
#include <utility>

namespace Tindrel::Environment::RemoteConfig {

template <typename TValue>
class PropertyRemoteConfig {
public:
    PropertyRemoteConfig(std::string name, TValue defaultValue)
            : _name(std::move(name)), _defaultValue(std::move(defaultValue)) {}

    const std::string& Name() const { return _name; }
    const TValue& DefaultValue() const { return _defaultValue; }

private:
    std::string _name;
    TValue _defaultValue;
};

using IntProperty = PropertyRemoteConfig<std::int32_t>;
using StringProperty = PropertyRemoteConfig<std::string>;

}  // namespace Tindrel::Environment::RemoteConfig
