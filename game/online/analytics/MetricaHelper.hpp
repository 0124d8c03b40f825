#pragma once
// The game's single entry point to analytics. Every event goes to two services: the
// event-and-profile service gets the parameter map as it is, the typed-parameter service gets
// the parameters converted to doubles, integers and texts. A few user-profile attributes are
// kept on the first service. Analytics never disturbs the game: whatever a service throws is
// swallowed, and with no services bound every call does nothing.
//
// The helper is static so that any code can report without carrying a reference; the services
// it sends to are bound once by the composition root (MetricaHelper::Binding), which owns them.
#include "platform/services/Analytics.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Lantrove::Helpers {

using MetricaParams = ::Platform::Services::AnalyticsParams;

// The services the helper sends to; each may be null (that service is absent). Not owned.
struct MetricaServices {
    ::Platform::Services::IEventProfileAnalytics* EventsAndProfile = nullptr;
    ::Platform::Services::ITypedAnalytics* Typed = nullptr;
    ::Platform::Services::IInitOnlyAnalytics* Third = nullptr;
};

class MetricaHelper {
public:
    // User-profile attribute names.
    static inline const std::string ProfileFieldSound = "sound";
    static inline const std::string ProfileFieldLanguage = "lang";
    static inline const std::string ProfileFieldTheme = "theme";
    static inline const std::string ProfileFieldPassedCalendarLevels = "passed_calendar_levels";
    static inline const std::string ProfileFieldPassedPacksLevels = "passed_packs_levels";
    static inline const std::string ProfileFieldNoAds = "noads";

    // Binds services for its lifetime and restores the earlier binding when destroyed. The
    // services must outlive the binding.
    class Binding {
    public:
        explicit Binding(MetricaServices services);
        ~Binding();
        Binding(const Binding&) = delete;
        Binding& operator=(const Binding&) = delete;

    private:
        MetricaServices _previous;
    };

    // Initialises the third service; called once at start-up.
    static void Init();

    static void Event(const std::string& event);
    static void Event(const std::string& event, const MetricaParams& params);
    static void OftenEvent(const std::string& event);
    static void OftenEvent(const std::string& event, const MetricaParams& params);
    // To the event-and-profile service only.
    static void Info(const std::string& event);
    static void Info(const std::string& event, const MetricaParams& params);

    static void SetProfile(const std::string& field, double value);
    static void SetProfile(const std::string& field, std::int32_t value) {
        SetProfile(field, static_cast<double>(value));
    }
    static void SetProfile(const std::string& field, const std::string& value);
    static void SetProfile(const std::string& field, const char* value) { SetProfile(field, std::string(value)); }
    static void SetProfile(const std::string& field, bool value);

    // The parameters as the typed-parameter service takes them, in map order: doubles and
    // floats as doubles, 32- and 64-bit integers as integers, everything else as its text
    // (a bool as "True" or "False"). No map gives no parameters.
    static std::vector<::Platform::Services::TypedParameter> ConvertParameters(const MetricaParams* params);

private:
    static MetricaServices& Services();
    static void Send(const std::string& event, const MetricaParams* params, bool toTyped);
};

}  // namespace Lantrove::Helpers
