/*
 * Callbacks passed to FetchAndActivate are queued instead of run, so a test decides when a fetch
 * ends by calling CompleteFetches. Until then LastFetch reports Pending; afterwards it reports
 * fetchOutcome, while the callback receives taskCompletes, so the two can be set to disagree.
 * GetValue reads the values map directly, whatever the state of the fetch.
 */
#pragma once
// A remote-configuration service held in memory, for tests of its readers: values set by hand,
// a chosen fetch outcome, and switches that make each operation throw.
#include "platform/services/RemoteConfigService.hpp"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

class FakeRemoteConfigService final : public Platform::Services::IRemoteConfigService {
public:
    std::map<std::string, std::string> values;
    Platform::Services::LastFetchStatus fetchOutcome = Platform::Services::LastFetchStatus::Success;
    bool taskCompletes = true;
    bool throwOnFetch = false;
    bool throwOnRead = false;
    int fetches = 0;

    void FetchAndActivate(std::function<void(bool)> onDone) override {
        // Thrown before anything changes: a refused fetch is neither counted nor queued, so its
        // callback does not run.
        if (throwOnFetch)
            throw std::runtime_error("fetch refused");
        ++fetches;
        _lastFetch = Platform::Services::LastFetchStatus::Pending;
        _pending.push_back(std::move(onDone));
    }
    Platform::Services::ConfigValue GetValue(const std::string& key) const override {
        if (throwOnRead)
            throw std::runtime_error("read refused");
        auto it = values.find(key);
        if (it == values.end())
            return {};
        return {it->second, Platform::Services::ValueSource::Remote};
    }
    Platform::Services::LastFetchStatus LastFetch() const override { return _lastFetch; }
    void CheckDependencies(std::function<void(Platform::Services::DependencyStatus)> onDone) override {
        onDone(Platform::Services::DependencyStatus::Available);
    }

    // Completes every pending fetch with the chosen outcome.
    void CompleteFetches() {
        // The queue is emptied before the callbacks run, so one that calls FetchAndActivate again
        // waits for the next CompleteFetches instead of growing the vector being walked.
        auto pending = std::move(_pending);
        _pending.clear();
        for (auto& done : pending) {
            // Set again for each callback, because an earlier one that started a new fetch has put
            // the status back to Pending.
            _lastFetch = fetchOutcome;
            done(taskCompletes);
        }
    }

private:
    Platform::Services::LastFetchStatus _lastFetch = Platform::Services::LastFetchStatus::Pending;
    std::vector<std::function<void(bool)>> _pending;
};
