#pragma once
// Local stand-ins for the analytics services: each event or profile update is appended as one
// JSON line to a file of <data>/analytics, so a tester can follow what the game reports:
//   events.jsonl        {"time":..,"event":"game_hint","params":{"game_mode":"pack",..}}
//   profile.jsonl       {"time":..,"attribute":"sound","value":true}
//   typed_events.jsonl  {"time":..,"event":"game_hint","params":[{"name":"session","int":3},..]}
// Bytes that are not valid UTF-8 are written as U+FFFD, so the line is kept. A write that fails
// throws std::runtime_error (callers are expected to swallow it).
#include "platform/services/Analytics.hpp"

#include <filesystem>

namespace Platform::Services {

class LocalEventProfileAnalytics final : public IEventProfileAnalytics {
public:
    explicit LocalEventProfileAnalytics(const std::filesystem::path& dataDir);

    void ReportEvent(const std::string& name, const AnalyticsParams* params) override;
    void ReportProfileAttribute(const std::string& name, double value) override;
    void ReportProfileAttribute(const std::string& name, const std::string& value) override;
    void ReportProfileAttribute(const std::string& name, bool value) override;

    const std::filesystem::path& EventsFile() const { return _eventsFile; }
    const std::filesystem::path& ProfileFile() const { return _profileFile; }

private:
    std::filesystem::path _eventsFile;
    std::filesystem::path _profileFile;
};

class LocalTypedAnalytics final : public ITypedAnalytics {
public:
    explicit LocalTypedAnalytics(const std::filesystem::path& dataDir);

    void LogEvent(const std::string& name, const std::vector<TypedParameter>& params) override;

    const std::filesystem::path& EventsFile() const { return _eventsFile; }

private:
    std::filesystem::path _eventsFile;
};

// The third service: nothing is sent to it, it is only started.
class LocalInitOnlyAnalytics final : public IInitOnlyAnalytics {
public:
    void Initialize() override;
    bool Initialized() const { return _initialized; }

private:
    bool _initialized = false;
};

}  // namespace Platform::Services
