#include "platform/services/LocalAnalytics.hpp"

#include "platform/core/Log.hpp"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <stdexcept>

namespace Platform::Services {

namespace {

using Json = nlohmann::ordered_json;

std::string UtcNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis));
    return text;
}

void AppendLine(const std::filesystem::path& file, Json line) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // Texts come from anywhere (a stored language, a word): a sequence that is not UTF-8 is
    // written as U+FFFD rather than losing the whole line to the writer's exception.
    const std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace);
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out << text << '\n';
    if (!out.flush()) {
        throw std::runtime_error("analytics: cannot append to " + file.string());
    }
}

Json Line() {
    Json line = Json::object();
    line["time"] = UtcNow();
    return line;
}

void AppendProfile(const std::filesystem::path& file, const std::string& name, Json value) {
    Json line = Line();
    line["attribute"] = name;
    line["value"] = std::move(value);
    AppendLine(file, std::move(line));
}

}  // namespace

LocalEventProfileAnalytics::LocalEventProfileAnalytics(const std::filesystem::path& dataDir)
        : _eventsFile(dataDir / "analytics" / "events.jsonl"), _profileFile(dataDir / "analytics" / "profile.jsonl") {}

void LocalEventProfileAnalytics::ReportEvent(const std::string& name, const AnalyticsParams* params) {
    Json line = Line();
    line["event"] = name;
    if (params) {
        Json values = Json::object();
        for (const auto& [key, value] : *params) {
            std::visit([&](const auto& v) { values[key] = v; }, value);
        }
        line["params"] = std::move(values);
    }
    AppendLine(_eventsFile, std::move(line));
}

void LocalEventProfileAnalytics::ReportProfileAttribute(const std::string& name, double value) {
    AppendProfile(_profileFile, name, value);
}

void LocalEventProfileAnalytics::ReportProfileAttribute(const std::string& name, const std::string& value) {
    AppendProfile(_profileFile, name, value);
}

void LocalEventProfileAnalytics::ReportProfileAttribute(const std::string& name, bool value) {
    AppendProfile(_profileFile, name, value);
}

LocalTypedAnalytics::LocalTypedAnalytics(const std::filesystem::path& dataDir)
        : _eventsFile(dataDir / "analytics" / "typed_events.jsonl") {}

void LocalTypedAnalytics::LogEvent(const std::string& name, const std::vector<TypedParameter>& params) {
    Json line = Line();
    line["event"] = name;
    Json values = Json::array();
    for (const auto& param : params) {
        Json entry = Json::object();
        entry["name"] = param.Name;
        if (const auto* number = std::get_if<double>(&param.Value)) {
            entry["double"] = *number;
        } else if (const auto* whole = std::get_if<std::int64_t>(&param.Value)) {
            entry["int"] = *whole;
        } else {
            entry["string"] = std::get<std::string>(param.Value);
        }
        values.push_back(std::move(entry));
    }
    line["params"] = std::move(values);
    AppendLine(_eventsFile, std::move(line));
}

void LocalInitOnlyAnalytics::Initialize() {
    _initialized = true;
    LOG_INFO("analytics: third service initialised");
}

}  // namespace Platform::Services
