#include "platform/core/Log.hpp"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>
#include <unordered_set>

namespace Platform::Log {

namespace {

spdlog::level::level_enum ToSpdlog(Level level) {
    switch (level) {
        case Level::Trace:
            return spdlog::level::trace;
        case Level::Debug:
            return spdlog::level::debug;
        case Level::Info:
            return spdlog::level::info;
        case Level::Warn:
            return spdlog::level::warn;
        case Level::Error:
            return spdlog::level::err;
        case Level::Critical:
            return spdlog::level::critical;
        case Level::Off:
            break;
    }
    return spdlog::level::off;
}

}  // namespace

bool Enabled(Level level) { return level != Level::Off && spdlog::default_logger_raw()->should_log(ToSpdlog(level)); }

void WriteText(Level level, const char* file, int line, std::string_view text) {
    if (!Enabled(level)) {
        return;
    }
    spdlog::default_logger_raw()->log(spdlog::source_loc{file, line, nullptr}, ToSpdlog(level),
                                      spdlog::string_view_t(text.data(), text.size()));
}

void Write(Level level, const char* file, int line, fmt::string_view format, fmt::format_args args) {
    std::string text;
    try {
        text = fmt::vformat(format, args);
    } catch (const std::exception& ex) {
        // The format string is checked at compile time; what is left (a dynamic width out of
        // range, say) must not take the program down with it.
        text = fmt::format("(unformattable log line \"{}\": {})", std::string_view(format.data(), format.size()),
                           ex.what());
    }
    WriteText(level, file, line, text);
}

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

void UseStderr(const std::string& name) {
    // Registered by name, so a second call (a test running the program twice) reuses it.
    std::shared_ptr<spdlog::logger> logger = spdlog::get(name);
    if (!logger) {
        logger = spdlog::stderr_color_mt(name);
    }
    logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v  (%s:%#)");
    spdlog::set_default_logger(logger);
}

std::string_view FileName(std::string_view path) {
    auto slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace Platform::Log
