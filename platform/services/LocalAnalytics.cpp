/*
 * Turns analytics calls into JSON lines appended to files. Each report starts from Line(), which
 * stamps the UTC time, adds its name and values, and ends in AppendLine, which opens the file,
 * writes one line and closes it again, so no stream is held between calls. The kind of each value,
 * such as flag, whole number or text, is carried into the JSON. The init-only service writes no
 * file, just a log message.
 */
#include "platform/services/LocalAnalytics.hpp"

#include "platform/core/Log.hpp"
#include "platform/json/Json.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <type_traits>

namespace Platform::Services {

namespace {

using Platform::Json::Node;

std::string UtcNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder of the milliseconds since the epoch is the fraction of the current second:
    // 1500 ms gives 1970-01-01T00:00:01.500Z.
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis));
    return text;
}

void AppendLine(const std::filesystem::path& file, const Node& line) {
    std::error_code error;
    // The error is not checked here: without the directory the file cannot be opened, and the
    // flush test below throws.
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary | std::ios::app);
    // Floating-point values keep their point ("2.0"): readers tell a number attribute from a count.
    // Texts come from anywhere (a stored language, a word): the writer turns a sequence that is
    // not UTF-8 into U+FFFD rather than losing the line.
    out << line.ToString(Platform::Json::TextStyle{.floatsWithPoint = true}) << '\n';
    // Flushing before the test brings out write errors that would otherwise surface only in the
    // stream's destructor, which does not report them.
    if (!out.flush()) {
        throw std::runtime_error("analytics: cannot append to " + file.string());
    }
}

Node Line() {
    Node line = Node::Object();
    line.Set("time", Node::String(UtcNow()));
    return line;
}

// One parameter value as JSON: texts as strings, whole numbers as integers, flags as booleans,
// other numbers as floating point.
Node ToNode(const AnalyticsParams::Value& value) {
    return std::visit(
            [](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // The order of these tests matters: bool is an integral type too, so it must be
                // caught before the integer branch or flags would be written as numbers.
                if constexpr (std::is_same_v<T, std::string>) {
                    return Node::String(v);
                } else if constexpr (std::is_same_v<T, bool>) {
                    return Node::Boolean(v);
                } else if constexpr (std::is_integral_v<T>) {
                    return Node::Integer(v);
                } else {
                    return Node::Float(v);
                }
            },
            value);
}

void AppendProfile(const std::filesystem::path& file, const std::string& name, Node value) {
    Node line = Line();
    line.Set("attribute", Node::String(name));
    line.Set("value", std::move(value));
    AppendLine(file, line);
}

}  // namespace

// Only the paths are built here; the directory and files appear with the first report.
LocalEventProfileAnalytics::LocalEventProfileAnalytics(const std::filesystem::path& dataDir)
        : _eventsFile(dataDir / "analytics" / "events.jsonl"), _profileFile(dataDir / "analytics" / "profile.jsonl") {}

void LocalEventProfileAnalytics::ReportEvent(const std::string& name, const AnalyticsParams* params) {
    Node line = Line();
    line.Set("event", Node::String(name));
    // A null pointer leaves "params" out of the line, whereas an empty set of parameters writes an
    // empty object.
    if (params) {
        Node values = Node::Object();
        for (const auto& [key, value] : *params) {
            values.Set(key, ToNode(value));
        }
        line.Set("params", std::move(values));
    }
    AppendLine(_eventsFile, line);
}

void LocalEventProfileAnalytics::ReportProfileAttribute(const std::string& name, double value) {
    AppendProfile(_profileFile, name, Node::Float(value));
}

void LocalEventProfileAnalytics::ReportProfileAttribute(const std::string& name, const std::string& value) {
    AppendProfile(_profileFile, name, Node::String(value));
}

// A plain `const char*` argument would select this overload, because pointer to bool ranks above
// the conversion to std::string; pass text as a std::string.
void LocalEventProfileAnalytics::ReportProfileAttribute(const std::string& name, bool value) {
    AppendProfile(_profileFile, name, Node::Boolean(value));
}

LocalTypedAnalytics::LocalTypedAnalytics(const std::filesystem::path& dataDir)
        : _eventsFile(dataDir / "analytics" / "typed_events.jsonl") {}

void LocalTypedAnalytics::LogEvent(const std::string& name, const std::vector<TypedParameter>& params) {
    Node line = Line();
    line.Set("event", Node::String(name));
    // An array keeps the order and any repeated names, and an empty list is still written as an
    // empty array.
    Node values = Node::Array();
    for (const auto& param : params) {
        Node entry = Node::Object();
        entry.Set("name", Node::String(param.Name));
        // The member's name tells the reader the type: a double of 3 goes under "double", an
        // integer 3 under "int". With those two ruled out, the last branch can take the string
        // directly.
        if (const auto* number = std::get_if<double>(&param.Value)) {
            entry.Set("double", Node::Float(*number));
        } else if (const auto* whole = std::get_if<std::int64_t>(&param.Value)) {
            entry.Set("int", Node::Integer(*whole));
        } else {
            entry.Set("string", Node::String(std::get<std::string>(param.Value)));
        }
        values.Append(std::move(entry));
    }
    line.Set("params", std::move(values));
    AppendLine(_eventsFile, line);
}

// Calling it again only logs again.
void LocalInitOnlyAnalytics::Initialize() {
    _initialized = true;
    LOG_INFO("analytics: third service initialised");
}

}  // namespace Platform::Services
