#pragma once
// Whole-file reads for the small data files of the game (configuration, caches, resources).
#include <filesystem>
#include <optional>
#include <string>

namespace Platform::Core {

// The bytes of a file as text; nothing when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace Platform::Core
