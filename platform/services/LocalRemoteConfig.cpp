/*
 * Answers lookups of text values from two layers, activated values over defaults. A fetch is only
 * queued when asked for; the fetcher's callback records the answer, and Poll later merges it with
 * the local config file, replaces the activated values and stores them for the next start. Callers
 * must therefore keep calling Poll, since fetches and dependency checks finish nowhere else.
 */
#include "platform/services/LocalRemoteConfig.hpp"

#include "platform/core/Files.hpp"
#include "platform/core/Log.hpp"
#include "platform/json/Json.hpp"
#include "platform/net/WebClient.hpp"

#include <fstream>
#include <optional>
#include <system_error>

namespace Platform::Services {

namespace {

using Platform::Core::ReadFile;
using Platform::Json::Kind;
using Platform::Json::Node;

using Values = std::map<std::string, std::string>;

// The text the service holds for one JSON member; nullopt for null (no value).
std::optional<std::string> RawText(const Node& value) {
    switch (value.GetKind()) {
        case Kind::Missing:
        case Kind::Null:
            return std::nullopt;
        case Kind::String:
        case Kind::Boolean:
            return value.AsString();  // booleans as "true" / "false"
        default:
            // Numbers as written ("3.0" stays a floating-point text), arrays and objects compact.
            return value.ToString(Platform::Json::TextStyle{.floatsWithPoint = true});
    }
}

// The values of a JSON object, leaving out nulls.
Values ValuesOf(const Node& document) {
    Values values;
    for (const auto& member : document.Members()) {
        // A null member gets no entry: {"a": "x", "b": null} yields only "a", and looking up "b"
        // goes on to the next layer.
        if (auto raw = RawText(member.value)) {
            values[member.key] = std::move(*raw);
        }
    }
    return values;
}

// Parses a JSON object of values; nullopt (and a log line naming `origin`) when it is not one.
std::optional<Values> ParseValues(const std::string& text, const std::string& origin) {
    Node document = Platform::Json::Parse(text, origin);
    // Missing marks text that did not parse, which is told apart from valid JSON of another type
    // for the sake of the log.
    if (document.IsMissing()) {
        LOG_ERROR("remote config: {} is not valid JSON; keeping the active values", origin);
        return std::nullopt;
    }
    if (!document.IsObject()) {
        LOG_ERROR("remote config: {} must hold a JSON object of key/value pairs; keeping the active values", origin);
        return std::nullopt;
    }
    // An empty object is a valid answer: it gives an empty map, not nullopt, and activating it
    // clears the earlier values.
    return ValuesOf(document);
}

}  // namespace

// The state of one FetchAndActivate call. The service's list owns it until Poll takes it out,
// while the fetcher's callback holds only a weak pointer and fills in the url fields.
struct LocalRemoteConfig::PendingFetch {
    std::function<void(bool)> onDone;
    bool urlDone = false;  // true at once when there is no address
    bool urlOk = false;
    std::string urlBody;
};

// The paths are built from _settings because the parameter has already been moved from; _settings
// must thus be declared before them in the class.
LocalRemoteConfig::LocalRemoteConfig(LocalRemoteConfigSettings settings)
        : _settings(std::move(settings)),
          _configFile(_settings.dataDir / ConfigFileName),
          _activeFile(_settings.dataDir / ActiveFileName) {
    LoadActive();
}

// Fetches still waiting are dropped along with the list, without their onDone being called.
LocalRemoteConfig::~LocalRemoteConfig() = default;

// Never calls onDone itself, even when there is nothing to wait for: marking the fetch as done
// leaves the rest to the next Poll.
void LocalRemoteConfig::FetchAndActivate(std::function<void(bool)> onDone) {
    auto fetch = std::make_shared<PendingFetch>();
    fetch->onDone = std::move(onDone);
    _lastFetch = LastFetchStatus::Pending;
    _fetches.push_back(fetch);
    if (_settings.url.empty()) {
        fetch->urlDone = true;
        return;
    }
    if (!_settings.fetcher) {
        LOG_ERROR("remote config: an address is set but nothing can fetch it");
        // urlOk stays false, so Complete treats this as a failed fetch.
        fetch->urlDone = true;
        return;
    }
    // The fetcher may answer after this service is gone; the weak pointer notices.
    std::weak_ptr<PendingFetch> weak = fetch;
    // Only stores the answer; parsing, activation and onDone wait for Poll.
    _settings.fetcher(_settings.url, [weak](bool ok, std::string body) {
        if (auto pending = weak.lock()) {
            pending->urlDone = true;
            pending->urlOk = ok;
            pending->urlBody = std::move(body);
        }
    });
}

// All or nothing: values gather in `fetched` and become active only if no source failed and at
// least one gave values. With {"a": "1", "b": "2"} from the address and {"b": "3"} in the file,
// the result is a=1, b=3; were the file damaged, neither would be activated.
void LocalRemoteConfig::Complete(PendingFetch& fetch) {
    bool failed = false;
    bool anySource = false;
    Values fetched;

    if (!_settings.url.empty()) {
        if (!fetch.urlOk) {
            LOG_WARN("remote config: fetching {} failed; keeping the active values",
                     Platform::Net::WebClient::LoggableAddress(_settings.url));
            failed = true;
        } else if (fetch.urlBody.size() > Platform::Core::MaxSettingsFileBytes) {
            // Activated, it would be written to the active file, which the next start refuses.
            LOG_WARN("remote config: the answer of {} holds {} bytes, more than {}; keeping the active values",
                     Platform::Net::WebClient::LoggableAddress(_settings.url), fetch.urlBody.size(),
                     Platform::Core::MaxSettingsFileBytes);
            failed = true;
        } else if (auto values =
                           ParseValues(fetch.urlBody,
                                       "the answer of " + Platform::Net::WebClient::LoggableAddress(_settings.url))) {
            fetched = std::move(*values);
            anySource = true;
        } else {
            failed = true;
        }
    }

    // An absent file is fine, but a present one that cannot be used fails the fetch. ReadFile
    // gives no text in both cases, so the exists test below tells them apart.
    if (auto text = ReadFile(_configFile, Platform::Core::MaxSettingsFileBytes)) {
        if (auto values = ParseValues(*text, _configFile.string())) {
            // The file is applied second, so it wins over the address for the same key.
            for (auto& [key, value] : *values) {
                fetched[key] = std::move(value);
            }
            anySource = true;
        } else {
            failed = true;
        }
    } else if (std::error_code error; std::filesystem::exists(_configFile, error)) {
        failed = true;  // there but refused (logged): this fetch must not pass it over
    } else if (_settings.url.empty()) {
        LOG_INFO("remote config: no {} and no address; using the active values", _configFile.string());
    }

    // With no address and no file nothing has failed, yet there is nothing to activate either, so
    // this too ends as Failure.
    if (failed || !anySource) {
        _lastFetch = LastFetchStatus::Failure;
    } else {
        // The old set is replaced, not merged: a key that no source holds any more falls back to
        // its default. SaveActive writes _active, so it has to come after this.
        _active = std::move(fetched);
        _lastFetch = LastFetchStatus::Success;
        SaveActive();
    }
}

void LocalRemoteConfig::Poll() {
    if (!_dependencyChecks.empty()) {
        // The list is taken out before the calls, so a callback may ask for another check, which
        // then waits for the next Poll. The clear is needed because a moved-from container has no
        // guaranteed content.
        auto checks = std::move(_dependencyChecks);
        _dependencyChecks.clear();
        for (auto& done : checks) {
            if (done)
                done(DependencyStatus::Available);
        }
    }
    // Completions may start new fetches; only those ready now are handled in this call.
    std::vector<std::shared_ptr<PendingFetch>> ready;
    std::vector<std::shared_ptr<PendingFetch>> waiting;
    for (auto& fetch : _fetches) {
        (fetch->urlDone ? ready : waiting).push_back(std::move(fetch));
    }
    _fetches = std::move(waiting);
    // Fetches finish in the order they were started, so the last successful one decides the active
    // values. Each onDone runs right after its own Complete and finds that fetch's outcome in
    // _lastFetch; the argument is true in either case.
    for (auto& fetch : ready) {
        Complete(*fetch);
        if (fetch->onDone)
            fetch->onDone(true);
    }
}

// Presence decides, not content: an activated empty text still hides the default.
ConfigValue LocalRemoteConfig::GetValue(const std::string& key) const {
    if (auto it = _active.find(key); it != _active.end()) {
        return ConfigValue(it->second, ValueSource::Remote);
    }
    if (auto it = _defaults.find(key); it != _defaults.end()) {
        return ConfigValue(it->second, ValueSource::Default);
    }
    return ConfigValue();
}

void LocalRemoteConfig::CheckDependencies(std::function<void(DependencyStatus)> onDone) {
    _dependencyChecks.push_back(std::move(onDone));
}

// Replaces the whole set, so defaults missing from the new map are gone; activated values are not
// touched.
void LocalRemoteConfig::SetDefaults(std::map<std::string, std::string> defaults) { _defaults = std::move(defaults); }

// Brings back the last activated set, so lookups report it as Remote before any fetch has run in
// this session.
void LocalRemoteConfig::LoadActive() {
    auto text = ReadFile(_activeFile, Platform::Core::MaxSettingsFileBytes);
    if (!text) {
        return;  // none yet, or refused (logged)
    }
    Node document = Platform::Json::Parse(*text, _activeFile.string());
    if (!document.IsObject()) {
        // Damaged: set it aside for inspection rather than reading garbage; the next
        // successful fetch writes a fresh one.
        std::error_code error;
        auto aside = _activeFile;
        aside += ".damaged";
        std::filesystem::rename(_activeFile, aside, error);
        LOG_ERROR("remote config: {} is damaged (moved to {}); starting without activated values", _activeFile.string(),
                  aside.string());
        return;
    }
    _active = ValuesOf(document);
}

void LocalRemoteConfig::SaveActive() const {
    Node document = Node::Object();
    for (const auto& [key, value] : _active) {
        // Each value is written as a JSON string, even one that came as a number, so that a text
        // such as "3.0" loads back character for character.
        document.Set(key, Node::String(value));
    }
    // A failure here leaves the new values active and the fetch a success.
    std::string error;
    if (!Platform::Core::WriteFileReplacing(_activeFile,
                                            document.ToString(Platform::Json::TextStyle{.indent = 2}) + "\n", error)) {
        LOG_ERROR("remote config: {}; activated values will not outlive this run", error);
    }
}

}  // namespace Platform::Services
