#pragma once
// Whole-file reads and writes for the small data files of the game (configuration, caches,
// resources, the services' stored state).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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

// Writes `text` to `path` through a temporary file beside it ("<path>.tmp") that then replaces
// the old file in one step, so a crash leaves the old content or the new, never a mix. Makes
// the parent folders. False on failure, with `error` saying what failed; the old file is then
// untouched.
bool WriteFileReplacing(const std::filesystem::path& path, std::string_view text, std::string& error);

}  // namespace Platform::Core
