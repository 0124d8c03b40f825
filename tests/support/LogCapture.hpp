#pragma once
// Collects what the default logger writes while it lives, so tests can check that a fault was
// reported (and at which level, from where).
#include "platform/core/Log.hpp"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace TestSupport {

class LogCapture {
public:
    struct Line {
        spdlog::level::level_enum level;
        std::string text;
        std::string file;  // as the macro saw it (__FILE__); empty for lines logged without one
        int line = 0;
    };

    LogCapture() : _sink(std::make_shared<Sink>()), _previous(spdlog::default_logger()) {
        auto logger = std::make_shared<spdlog::logger>("capture", _sink);
        logger->set_level(spdlog::level::trace);
        spdlog::set_default_logger(logger);
    }
    ~LogCapture() { spdlog::set_default_logger(_previous); }

    const std::vector<Line>& Lines() const { return _sink->lines; }

    // Lines at `level` whose text contains `part`.
    std::size_t Count(spdlog::level::level_enum level, const std::string& part = "") const {
        std::size_t n = 0;
        for (const Line& line : _sink->lines) {
            if (line.level == level && line.text.find(part) != std::string::npos) {
                ++n;
            }
        }
        return n;
    }
    std::size_t Count(Platform::Log::Level level, const std::string& part = "") const {
        return Count(ToSpdlog(level), part);
    }
    std::size_t Total() const { return _sink->lines.size(); }

private:
    static spdlog::level::level_enum ToSpdlog(Platform::Log::Level level) {
        using Platform::Log::Level;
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

    struct Sink : spdlog::sinks::base_sink<std::mutex> {
        std::vector<Line> lines;
        void sink_it_(const spdlog::details::log_msg& msg) override {
            lines.push_back(Line{msg.level, std::string(msg.payload.data(), msg.payload.size()),
                                 msg.source.filename ? msg.source.filename : "", msg.source.line});
        }
        void flush_() override {}
    };

    std::shared_ptr<Sink> _sink;
    std::shared_ptr<spdlog::logger> _previous;
};

}  // namespace TestSupport
