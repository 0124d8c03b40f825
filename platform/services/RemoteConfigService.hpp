#pragma once
// The remote-configuration service as the game sees it: typed reads of key/value pairs that a
// fetch activates, the status of the last fetch, and the start-up dependency check. The game
// talks only to this interface; the local stand-in (LocalRemoteConfig) implements it.
#include <cstdint>
#include <functional>
#include <string>

namespace Platform::Services {

// Where a value came from.
enum class ValueSource {
    None,     // the service holds nothing for the key
    Remote,   // activated by a fetch
    Default,  // a default set inside the service
};

enum class LastFetchStatus { Success, Failure, Pending };

enum class DependencyStatus { Available, Unavailable };

// One value as the service holds it: its raw text and its source.
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string raw, ValueSource source);

    ValueSource Source() const { return _source; }
    const std::string& StringValue() const { return _raw; }

    // The text read as a 64-bit integer (a decimal fraction is cut towards zero).
    // Throws std::invalid_argument when the text is not a number in the 64-bit range.
    std::int64_t LongValue() const;

private:
    std::string _raw;
    ValueSource _source = ValueSource::None;
};

class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;

    // Fetches the values and activates them at once when the fetch succeeds. Completes later,
    // on the thread that polls the service; `completed` is false when the task itself broke
    // down (the fetch status then says nothing new).
    virtual void FetchAndActivate(std::function<void(bool completed)> onDone) = 0;

    virtual ConfigValue GetValue(const std::string& key) const = 0;

    virtual LastFetchStatus LastFetch() const = 0;

    // Checks (and would repair) what the service needs to run; completes on a later poll.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> onDone) = 0;
};

}  // namespace Platform::Services
