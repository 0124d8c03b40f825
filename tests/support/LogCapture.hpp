#pragma once
// Collects what the default logger writes while it lives, so tests can check that a fault was
// reported (at which level, from where). The logger is swapped in LogCapture.cpp; this header
// stays free of spdlog.
#include "platform/core/Log.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace TestSupport {

class LogCapture {
public:
    struct Line {
        Platform::Log::Level level;
        std::string text;
        std::string file;  // as the macro saw it (__FILE__); empty for lines logged without one
        int line = 0;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const;

    // Lines at `level` whose text contains `part`.
    std::size_t Count(Platform::Log::Level level, const std::string& part = "") const;
    std::size_t Total() const { return Lines().size(); }

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace TestSupport
