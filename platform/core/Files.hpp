#pragma once
// Whole-file reads for the small data files of the game (configuration, caches, resources).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Platform::Core {

// The bytes of a file as text; nothing when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// The largest settings file of the data folder that is read (remote configuration,
// notifications, ...). Such files hold a few kilobytes; a huge one (damage, a hostile edit)
// would stall the start for seconds and take gigabytes to parse.
inline constexpr std::uintmax_t MaxSettingsFileBytes = 4u * 1024u * 1024u;

// As ReadFile, but a file longer than `maxBytes` is not read at all: nothing, and a warning
// naming it.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

}  // namespace Platform::Core
