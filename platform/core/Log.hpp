#pragma once
// Logging for every layer. The LOG_* macros check the level first (a filtered line costs one call
// and evaluates none of its arguments), then hand the format string and type-erased arguments to
// Log.cpp, which formats them and passes the line with its file and line number to the logger.
// Only the light <fmt/core.h> is included here: the formatting and logging machinery is compiled
// once, in Log.cpp, instead of in every file that logs.
//
//   LOG_WARN("json: {} could not be parsed: {}", what, error);
//
// The format string is checked against the arguments at compile time. Arguments must be types
// <fmt/core.h> formats by itself (numbers, bool, char, strings, string views, pointers); convert
// anything else first (path.string(), static_cast<int>(enumValue), ...).
#include <fmt/core.h>

#include <string>
#include <string_view>

namespace Platform::Log {

// Ordered from the most to the least verbose; a line is written when its level is at or above
// the logger's.
enum class Level { Trace, Debug, Info, Warn, Error, Critical, Off };

// Whether a line at `level` would be written now.
bool Enabled(Level level);

// Formats `format` with `args` and writes the line; `file` and `line` say where it was logged
// from. Use the LOG_* macros rather than calling this.
void Write(Level level, const char* file, int line, fmt::string_view format, fmt::format_args args);

// Writes an already formatted line.
void WriteText(Level level, const char* file, int line, std::string_view text);

template <typename... Args>
void Format(Level level, const char* file, int line, fmt::format_string<Args...> format, Args&&... args) {
    Write(level, file, line, format, fmt::make_format_args(args...));
}

// Returns true the first time it is called with a given key in this process.
bool FirstTime(const std::string& key);

// Sets the level from a name ("trace", "debug", "info", "warn"/"warning", "error"/"err",
// "critical", "off"); unknown names leave it unchanged.
void SetLevel(const std::string& name);

// Sends the log to stderr (stdout belongs to the automation protocol), each line with its level,
// the time and where it was logged from. The composition root calls this once at start.
void UseStderr(const std::string& name);

// The file name part of a path such as __FILE__ ("a/b/Json.cpp" gives "Json.cpp").
std::string_view FileName(std::string_view path);

}  // namespace Platform::Log

#define LANTROVE_LOG_AT(level, ...)                                          \
    do {                                                                     \
        if (::Platform::Log::Enabled(level)) {                               \
            ::Platform::Log::Format(level, __FILE__, __LINE__, __VA_ARGS__); \
        }                                                                    \
    } while (false)

#define LOG_TRACE(...) LANTROVE_LOG_AT(::Platform::Log::Level::Trace, __VA_ARGS__)
#define LOG_DEBUG(...) LANTROVE_LOG_AT(::Platform::Log::Level::Debug, __VA_ARGS__)
#define LOG_INFO(...) LANTROVE_LOG_AT(::Platform::Log::Level::Info, __VA_ARGS__)
#define LOG_WARN(...) LANTROVE_LOG_AT(::Platform::Log::Level::Warn, __VA_ARGS__)
#define LOG_ERROR(...) LANTROVE_LOG_AT(::Platform::Log::Level::Error, __VA_ARGS__)
#define LOG_CRITICAL(...) LANTROVE_LOG_AT(::Platform::Log::Level::Critical, __VA_ARGS__)
