#pragma once
// Logging for every layer goes through spdlog; this header keeps the include in one place and
// offers a "log once per key" helper for faults that would otherwise repeat every frame
// (a missing asset asked for by each draw, say).
#include <spdlog/spdlog.h>

#include <string>

namespace Platform::Log {

// Returns true the first time it is called with a given key in this process.
bool FirstTime(const std::string& key);

// Sets the global level from a name ("trace".."off"); unknown names leave it unchanged.
void SetLevel(const std::string& name);

}  // namespace Platform::Log
