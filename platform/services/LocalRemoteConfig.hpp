#pragma once
// The local stand-in for the remote-configuration service. Values come from a JSON object in a
// file of the data folder (remote_config.json) and, when an address is set, from a JSON object
// fetched from it (the file's keys win, so a tester can override one tunable by editing one
// file). A successful fetch replaces the active values and writes them to
// remote_config_active.json, from where the next run starts; a failed fetch keeps them.
// A file larger than Core::MaxSettingsFileBytes is not read (logged); such a remote_config.json,
// or an answer of the address as large, fails the fetch. All work completes in Poll(), which the owner calls once per frame on the
// main thread.
#include "platform/services/RemoteConfigService.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Services {

// Fetches one address and reports (ok, body) through the callback on the main thread.
// The composition root wires it to the web requests; tests pass a lambda.
using UrlFetcher = std::function<void(const std::string& url, std::function<void(bool ok, std::string body)> done)>;

struct LocalRemoteConfigSettings {
    std::filesystem::path dataDir;
    std::string url;     // empty: the file is the only source
    UrlFetcher fetcher;  // needed when url is set
};

class LocalRemoteConfig final : public IRemoteConfigService {
public:
    static constexpr const char* ConfigFileName = "remote_config.json";
    static constexpr const char* ActiveFileName = "remote_config_active.json";

    // Loads the values activated in an earlier run, if any.
    explicit LocalRemoteConfig(LocalRemoteConfigSettings settings);
    ~LocalRemoteConfig() override;

    void FetchAndActivate(std::function<void(bool completed)> onDone) override;
    ConfigValue GetValue(const std::string& key) const override;
    LastFetchStatus LastFetch() const override { return _lastFetch; }
    void CheckDependencies(std::function<void(DependencyStatus)> onDone) override;

    // Defaults held inside the service (source Default); the game itself sets none.
    void SetDefaults(std::map<std::string, std::string> defaults);

    // Runs the work that became ready since the last call and delivers its completions.
    void Poll();

    const std::filesystem::path& ConfigFile() const { return _configFile; }

private:
    struct PendingFetch;

    void Complete(PendingFetch& fetch);
    void LoadActive();
    void SaveActive() const;

    LocalRemoteConfigSettings _settings;
    std::filesystem::path _configFile;
    std::filesystem::path _activeFile;
    std::map<std::string, std::string> _active;
    std::map<std::string, std::string> _defaults;
    LastFetchStatus _lastFetch = LastFetchStatus::Pending;
    std::vector<std::shared_ptr<PendingFetch>> _fetches;
    std::vector<std::function<void(DependencyStatus)>> _dependencyChecks;
};

}  // namespace Platform::Services
