/*
 * Constructing a LogCapture installs a default spdlog logger whose single sink keeps records in
 * memory; destroying it puts the former default logger back. State holds both the sink and that
 * former logger, so nested captures must end in the reverse order of their creation. Lines and
 * Count read the sink's vector without its mutex, so call them once other threads have stopped
 * logging.
 */
#include "support/LogCapture.hpp"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace TestSupport {

namespace {

Platform::Log::Level FromSpdlog(spdlog::level::level_enum level) {
    using Platform::Log::Level;
    switch (level) {
        case spdlog::level::trace:
            return Level::Trace;
        case spdlog::level::debug:
            return Level::Debug;
        case spdlog::level::info:
            return Level::Info;
        case spdlog::level::warn:
            return Level::Warn;
        case spdlog::level::err:
            return Level::Error;
        case spdlog::level::critical:
            return Level::Critical;
        default:
            return Level::Off;
    }
}

// Lines may come from other threads (curl or audio callbacks); base_sink<std::mutex> serialises
// them.
struct Sink : spdlog::sinks::base_sink<std::mutex> {
    std::vector<LogCapture::Line> lines;
    // Called by base_sink with its mutex held. The payload is only a view into the message, so its
    // text is copied.
    void sink_it_(const spdlog::details::log_msg& msg) override {
        lines.push_back(LogCapture::Line{FromSpdlog(msg.level), std::string(msg.payload.data(), msg.payload.size()),
                                         msg.source.filename ? msg.source.filename : "", msg.source.line});
    }
    void flush_() override {}
};

}  // namespace

struct LogCapture::State {
    std::shared_ptr<Sink> sink = std::make_shared<Sink>();
    // Read while State is built, before the constructor body swaps the logger.
    std::shared_ptr<spdlog::logger> previous = spdlog::default_logger();
};

LogCapture::LogCapture() : _state(std::make_unique<State>()) {
    auto logger = std::make_shared<spdlog::logger>("capture", _state->sink);
    // A new spdlog logger starts at info, which would drop trace and debug lines before they reach
    // the sink.
    logger->set_level(spdlog::level::trace);
    spdlog::set_default_logger(logger);
}

LogCapture::~LogCapture() { spdlog::set_default_logger(_state->previous); }

const std::vector<LogCapture::Line>& LogCapture::Lines() const { return _state->sink->lines; }

std::size_t LogCapture::Count(Platform::Log::Level level, const std::string& part) const {
    std::size_t n = 0;
    for (const Line& line : Lines()) {
        if (line.level == level && line.text.find(part) != std::string::npos) {
            ++n;
        }
    }
    return n;
}

}  // namespace TestSupport
