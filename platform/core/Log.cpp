#include "platform/core/Log.hpp"

#include <mutex>
#include <unordered_set>

namespace Platform::Log {

bool FirstTime(const std::string& key) {
    // Shared by all threads of the process (curl or audio callbacks may log); guarded.
    static std::mutex mutex;
    static std::unordered_set<std::string> seen;
    std::lock_guard lock(mutex);
    return seen.insert(key).second;
}

void SetLevel(const std::string& name) {
    auto level = spdlog::level::from_str(name);
    if (level == spdlog::level::off && name != "off") {
        return;
    }
    spdlog::set_level(level);
}

}  // namespace Platform::Log
