/*
 * Sends the game's events and profile attributes to whichever analytics services are currently
 * bound. Both event families end in Send, which passes the raw map to one service and, for Event
 * and OftenEvent, a converted list to the other. Each service call runs inside Quietly, so a
 * throwing service affects neither the caller nor the other service. The binding is one
 * process-wide value that Binding swaps in and out, so it must be in place before the first call
 * that should be delivered.
 */
#include "game/online/analytics/MetricaHelper.hpp"

#include "platform/core/Log.hpp"

#include <exception>
#include <type_traits>

namespace Lantrove::Helpers {

namespace {

using ::Platform::Services::TypedParameter;

// Swallows whatever `action` throws; the first failure of each kind of call is logged so a
// broken service is noticed without flooding the log.
template <typename Action>
void Quietly(const char* what, Action action) {
    // `what` is also part of the once-only key, so all SetProfile overloads share one warning,
    // while event reports have their own.
    try {
        action();
    } catch (const std::exception& error) {
        if (::Platform::Log::FirstTime(std::string("metrica.") + what)) {
            LOG_WARN("analytics: {} failed: {} (further failures are not logged)", what, error.what());
        }
    } catch (...) {
        if (::Platform::Log::FirstTime(std::string("metrica.") + what)) {
            LOG_WARN("analytics: {} failed (further failures are not logged)", what);
        }
    }
}

}  // namespace

// A function-local static is built on first use, so callers in other static initialisers find a
// valid value with all three pointers null.
MetricaServices& MetricaHelper::Services() {
    static MetricaServices services;
    return services;
}

// The initialiser list copies the old binding before the body overwrites it. Nested bindings must
// end in reverse order, or an outer one restores too early.
MetricaHelper::Binding::Binding(MetricaServices services) : _previous(Services()) { Services() = services; }

MetricaHelper::Binding::~Binding() { Services() = _previous; }

void MetricaHelper::Init() {
    if (auto* third = Services().Third) {
        Quietly("initialising the third service", [third] { third->Initialize(); });
    }
}

void MetricaHelper::Event(const std::string& event) { OftenEvent(event); }
void MetricaHelper::Event(const std::string& event, const MetricaParams& params) { OftenEvent(event, params); }
void MetricaHelper::OftenEvent(const std::string& event) { Send(event, nullptr, true); }
void MetricaHelper::OftenEvent(const std::string& event, const MetricaParams& params) { Send(event, &params, true); }
void MetricaHelper::Info(const std::string& event) { Send(event, nullptr, false); }
void MetricaHelper::Info(const std::string& event, const MetricaParams& params) { Send(event, &params, false); }

void MetricaHelper::Send(const std::string& event, const MetricaParams* params, bool toTyped) {
    // A copy, so both deliveries use the same binding even if the first service changes it.
    const MetricaServices services = Services();
    if (services.EventsAndProfile) {
        Quietly("reporting an event", [&] { services.EventsAndProfile->ReportEvent(event, params); });
    }
    if (toTyped && services.Typed) {
        // The conversion happens inside the guarded action, so an exception from it is swallowed
        // too.
        Quietly("logging a typed event", [&] { services.Typed->LogEvent(event, ConvertParameters(params)); });
    }
}

std::vector<TypedParameter> MetricaHelper::ConvertParameters(const MetricaParams* params) {
    std::vector<TypedParameter> converted;
    if (!params) {
        return converted;
    }
    converted.reserve(params->Size());
    for (const auto& entry : *params) {
        // A named reference: structured bindings cannot be captured by lambdas on every compiler.
        const auto& key = entry.first;
        // Types are matched exactly and at compile time: int32 7 becomes int64 7, true becomes
        // "True". Only alternatives that can construct a std::string may reach the last branch.
        std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
                        converted.push_back({key, static_cast<double>(v)});
                    } else if constexpr (std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::int32_t>) {
                        converted.push_back({key, static_cast<std::int64_t>(v)});
                    } else if constexpr (std::is_same_v<T, bool>) {
                        converted.push_back({key, std::string(v ? "True" : "False")});
                    } else {
                        converted.push_back({key, std::string(v)});
                    }
                },
                entry.second);
    }
    return converted;
}

void MetricaHelper::SetProfile(const std::string& field, double value) {
    if (auto* service = Services().EventsAndProfile) {
        Quietly("updating the profile", [&] { service->ReportProfileAttribute(field, value); });
    }
}

void MetricaHelper::SetProfile(const std::string& field, const std::string& value) {
    if (auto* service = Services().EventsAndProfile) {
        Quietly("updating the profile", [&] { service->ReportProfileAttribute(field, value); });
    }
}

// A string literal would convert to bool in preference to std::string; the header's const char*
// overload keeps such calls away from here.
void MetricaHelper::SetProfile(const std::string& field, bool value) {
    if (auto* service = Services().EventsAndProfile) {
        Quietly("updating the profile", [&] { service->ReportProfileAttribute(field, value); });
    }
}

}  // namespace Lantrove::Helpers
