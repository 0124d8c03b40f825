/*
 * Keeps event parameters in a flat vector searched linearly by key; the list constructor feeds
 * each item through Set, which is what keeps keys unique.
 */
#include "platform/services/Analytics.hpp"

namespace Platform::Services {

AnalyticsParams::AnalyticsParams(std::initializer_list<Item> items) {
    for (const auto& [key, value] : items) {
        Set(key, value);
    }
}

AnalyticsParams& AnalyticsParams::Set(std::string key, Value value) {
    for (auto& item : _items) {
        if (item.first == key) {
            item.second = std::move(value);
            return *this;
        }
    }
    _items.emplace_back(std::move(key), std::move(value));
    return *this;
}

// The pointer leads into the vector, so a later Set that appends may leave it dangling.
const AnalyticsParams::Value* AnalyticsParams::Find(std::string_view key) const {
    for (const auto& item : _items) {
        if (item.first == key) {
            return &item.second;
        }
    }
    return nullptr;
}

}  // namespace Platform::Services
