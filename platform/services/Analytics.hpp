#pragma once
// The analytics services as the game sees them: an event-and-profile service (events with a map
// of parameters, custom user-profile attributes), a typed-parameter event service (events with
// an array of named double, integer or string parameters) and a third service that is only
// initialised. Local stand-ins are in LocalAnalytics.hpp.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Platform::Services {

// Event parameters: keys in the order they were first set, one value per key.
class AnalyticsParams {
public:
    using Value = std::variant<std::string, std::int32_t, std::int64_t, bool, float, double>;
    using Item = std::pair<std::string, Value>;

    AnalyticsParams() = default;
    // A later item with the key of an earlier one replaces its value.
    AnalyticsParams(std::initializer_list<Item> items);

    // Replaces the value of an existing key in place, or appends the key.
    AnalyticsParams& Set(std::string key, Value value);
    // Text literals are strings here, never bools.
    AnalyticsParams& Set(std::string key, const char* text) { return Set(std::move(key), Value(std::string(text))); }

    const Value* Find(std::string_view key) const;
    bool Empty() const { return _items.empty(); }
    std::size_t Size() const { return _items.size(); }
    std::vector<Item>::const_iterator begin() const { return _items.begin(); }
    std::vector<Item>::const_iterator end() const { return _items.end(); }

    friend bool operator==(const AnalyticsParams&, const AnalyticsParams&) = default;

private:
    std::vector<Item> _items;
};

class IEventProfileAnalytics {
public:
    virtual ~IEventProfileAnalytics() = default;
    // `params` may be null: an event without parameters.
    virtual void ReportEvent(const std::string& name, const AnalyticsParams* params) = 0;
    virtual void ReportProfileAttribute(const std::string& name, double value) = 0;
    virtual void ReportProfileAttribute(const std::string& name, const std::string& value) = 0;
    virtual void ReportProfileAttribute(const std::string& name, bool value) = 0;
};

// One parameter of the typed-parameter service.
struct TypedParameter {
    std::string Name;
    std::variant<double, std::int64_t, std::string> Value;

    friend bool operator==(const TypedParameter&, const TypedParameter&) = default;
};

class ITypedAnalytics {
public:
    virtual ~ITypedAnalytics() = default;
    virtual void LogEvent(const std::string& name, const std::vector<TypedParameter>& params) = 0;
};

class IInitOnlyAnalytics {
public:
    virtual ~IInitOnlyAnalytics() = default;
    virtual void Initialize() = 0;
};

}  // namespace Platform::Services
