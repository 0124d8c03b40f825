/*
 * Holds a configuration value as raw text and converts it to an integer only when asked, so a
 * malformed value throws at the read.
 */
#include "platform/services/RemoteConfigService.hpp"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Platform::Services {

ConfigValue::ConfigValue(std::string raw, ValueSource source) : _raw(std::move(raw)), _source(source) {}

std::int64_t ConfigValue::LongValue() const {
    const char* begin = _raw.data();
    const char* end = begin + _raw.size();
    while (begin < end && (*begin == ' ' || *begin == '\t'))
        ++begin;
    while (end > begin && (end[-1] == ' ' || end[-1] == '\t'))
        --end;

    // Integers are tried first because a double cannot hold every 64-bit value: 9007199254740993
    // stays exact here.
    std::int64_t whole = 0;
    auto [wholeEnd, wholeError] = std::from_chars(begin, end, whole);
    if (wholeError == std::errc() && wholeEnd == end && begin != end) {
        return whole;
    }
    // "12.7" stops the integer parse at the point, is read as 12.7 and cut to 12; empty text fails
    // both parses and throws.
    double fraction = 0;
    auto [fractionEnd, fractionError] = std::from_chars(begin, end, fraction);
    // 2^63 itself is out of range; -2^63 is in range.
    if (fractionError == std::errc() && fractionEnd == end && std::isfinite(fraction) &&
        fraction > -9223372036854775809.0 && fraction < 9223372036854775808.0) {
        return static_cast<std::int64_t>(fraction);
    }
    throw std::invalid_argument("remote config value is not a number: \"" + _raw + "\"");
}

}  // namespace Platform::Services
