/*
 * Keeps notification channels, planned reminders and displayed reminders in three lists and
 * mirrors them in one JSON file. No timer runs here: a reminder counts as displayed once MoveDue()
 * finds its time reached, so the methods that change the lists call it before their own change.
 * Save() writes at once or, inside a batch, leaves a mark that the outermost EndChanges() turns
 * into a single Write(). Write() puts out the whole state, and Load() reads it back entry by
 * entry, dropping those it cannot use.
 */
#include "platform/services/LocalNotifications.hpp"

#include "platform/core/Files.hpp"
#include "platform/core/Log.hpp"
#include "platform/json/Json.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>

namespace Platform::Services {

namespace {

using Platform::Json::Node;

// Gives text such as 2030-04-09T07:05:00. It is never read back: PlannedFromJson() takes the time
// from fire_ticks.
std::string FormatLocal(Core::DateTime time) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", time.Year(), time.Month(), time.Day(),
                  time.Hour(), time.Minute(), time.Second());
    return text;
}

// The whole string has to be one decimal number: "120x", " 120" and an empty string give nothing.
// A value outside DateTime's tick range is refused too, so callers can build a DateTime from the
// result without another check.
std::optional<std::int64_t> ParseTicks(const Node& node) {
    if (!node.IsString()) {
        return std::nullopt;
    }
    const std::string text = node.AsString();
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    if (error != std::errc() || end != text.data() + text.size() || ticks < Core::DateTime::MinTicks ||
        ticks > Core::DateTime::MaxTicks) {
        return std::nullopt;
    }
    return ticks;
}

// `out` is written only on success, so for an optional member the caller can ignore the result and
// keep the default.
bool ReadString(const Node& object, const char* key, std::string& out) {
    const Node value = object[key];
    if (!value.IsString()) {
        return false;
    }
    out = value.AsString();
    return true;
}

// A flag that is absent or not a boolean reads as off.
bool ReadFlag(const Node& object, const char* key) {
    const Node value = object[key];
    return value.IsBoolean() && value.AsBool();
}

Node ChannelToJson(const NotificationChannel& channel) {
    Node node = Node::Object();
    node.Set("id", Node::String(channel.Id));
    node.Set("name", Node::String(channel.Name));
    node.Set("description", Node::String(channel.Description));
    node.Set("importance", Node::Integer(static_cast<std::int32_t>(channel.Importance)));
    node.Set("can_bypass_dnd", Node::Boolean(channel.CanBypassDnd));
    node.Set("can_show_badge", Node::Boolean(channel.CanShowBadge));
    node.Set("enable_lights", Node::Boolean(channel.EnableLights));
    node.Set("enable_vibration", Node::Boolean(channel.EnableVibration));
    return node;
}

// Only a non-empty id is required, since channels are looked up by it; any other member that is
// absent or of the wrong type falls back to its default or to off.
std::optional<NotificationChannel> ChannelFromJson(const Node& node) {
    if (!node.IsObject()) {
        return std::nullopt;
    }
    NotificationChannel channel;
    if (!ReadString(node, "id", channel.Id) || channel.Id.empty()) {
        return std::nullopt;
    }
    ReadString(node, "name", channel.Name);
    ReadString(node, "description", channel.Description);
    const Node importance = node["importance"];
    if (importance.IsInteger()) {
        const auto level = importance.AsLong();
        // Checked before the cast, which would otherwise produce an importance beyond High. A
        // number out of range leaves the channel's default.
        if (level >= 0 && level <= static_cast<std::int64_t>(NotificationImportance::High)) {
            channel.Importance = static_cast<NotificationImportance>(level);
        }
    }
    channel.CanBypassDnd = ReadFlag(node, "can_bypass_dnd");
    channel.CanShowBadge = ReadFlag(node, "can_show_badge");
    channel.EnableLights = ReadFlag(node, "enable_lights");
    channel.EnableVibration = ReadFlag(node, "enable_vibration");
    return channel;
}

Node PlannedToJson(const PlannedNotification& planned) {
    Node node = Node::Object();
    node.Set("id", Node::Integer(planned.Id));
    node.Set("channel", Node::String(planned.ChannelId));
    node.Set("title", Node::String(planned.Content.Title));
    node.Set("text", Node::String(planned.Content.Text));
    node.Set("small_icon", Node::String(planned.Content.SmallIcon));
    node.Set("fire_time", Node::String(FormatLocal(planned.Content.FireTime)));
    node.Set("fire_ticks", Node::String(std::to_string(planned.Content.FireTime.Ticks())));
    return node;
}

// An entry needs an id, a channel and readable ticks; title, text and icon may be absent. The
// channel is not checked against the registered ones.
std::optional<PlannedNotification> PlannedFromJson(const Node& node) {
    if (!node.IsObject()) {
        return std::nullopt;
    }
    PlannedNotification planned;
    const Node id = node["id"];
    if (!id.IsInteger()) {
        return std::nullopt;
    }
    const auto value = id.AsLong();
    // Schedule() returns 0 when nothing was planned, so 0 cannot be an id. The upper bound keeps
    // the cast to 32 bits exact.
    if (value <= 0 || value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    planned.Id = static_cast<std::int32_t>(value);
    const auto ticks = ParseTicks(node["fire_ticks"]);
    if (!ticks || !ReadString(node, "channel", planned.ChannelId)) {
        return std::nullopt;
    }
    planned.Content.FireTime = Core::DateTime(*ticks);
    ReadString(node, "title", planned.Content.Title);
    ReadString(node, "text", planned.Content.Text);
    ReadString(node, "small_icon", planned.Content.SmallIcon);
    return planned;
}

// Reads the entries of one array member; answers how many could not be read.
template <class T, class Read>
int ReadArray(const Node& document, const char* key, std::vector<T>& out, Read read) {
    // An absent member is an empty list and no fault. A member of another type counts as one
    // dropped entry, whatever it holds.
    const Node list = document[key];
    if (list.IsMissing()) {
        return 0;
    }
    if (!list.IsArray()) {
        return 1;
    }
    int dropped = 0;
    for (const Node& element : list.Elements()) {
        if (auto entry = read(element)) {
            out.push_back(std::move(*entry));
        } else {
            ++dropped;
        }
    }
    return dropped;
}

}  // namespace

LocalNotifications::LocalNotifications(const std::filesystem::path& dataDir, const Core::IClock& clock)
        : _file(dataDir / FileName), _clock(&clock) {
    Load();
    // Reminders that came due while the program was not running move over now; the file is
    // rewritten only if there were some.
    if (MoveDue()) {
        Save();
    }
}

void LocalNotifications::Refresh() {
    if (MoveDue()) {
        Save();
    }
}

// Channels are matched by Id: a known one is overwritten in place, a new one appended. Registering
// an identical channel again writes nothing unless a reminder has come due meanwhile.
void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    bool changed = MoveDue();
    const auto it = std::find_if(_channels.begin(), _channels.end(),
                                 [&](const NotificationChannel& known) { return known.Id == channel.Id; });
    if (it == _channels.end()) {
        _channels.push_back(channel);
        changed = true;
    } else if (!(*it == channel)) {
        *it = channel;
        changed = true;
    }
    if (changed) {
        Save();
    }
}

void LocalNotifications::CancelAllDisplayed() {
    // Done first so that a reminder whose time has just come is cleared with the rest, instead of
    // turning up as displayed after the call.
    const bool moved = MoveDue();
    if (moved || !_displayed.empty()) {
        _displayed.clear();
        Save();
    }
}

void LocalNotifications::CancelAllScheduled() {
    // Done first so that a reminder already due passes to the displayed list and survives. `moved`
    // matters when that leaves _scheduled empty: the move itself still has to be saved.
    const bool moved = MoveDue();
    if (moved || !_scheduled.empty()) {
        _scheduled.clear();
        Save();
    }
}

// Batches nest: at depth 2 the first call only lowers the count to 1, and the second writes,
// provided a Save() was held back meanwhile.
void LocalNotifications::EndChanges() {
    if (_batchDepth == 0) {
        LOG_ERROR("notifications: EndChanges without BeginChanges");
        return;
    }
    if (--_batchDepth == 0 && _unsaved) {
        Write();
    }
}

// Returns the new id, or 0 for an unknown channel. A fire time already past is accepted: the
// reminder enters _scheduled and the next MoveDue() passes it on to _displayed.
std::int32_t LocalNotifications::Schedule(const Notification& notification, const std::string& channelId) {
    const bool moved = MoveDue();
    const bool known = std::any_of(_channels.begin(), _channels.end(),
                                   [&](const NotificationChannel& channel) { return channel.Id == channelId; });
    if (!known) {
        LOG_WARN("notifications: channel \"{}\" is not registered; \"{}\" is not planned", channelId,
                 notification.Title);
        // The refusal changes nothing itself, but reminders moved above still have to reach the
        // file.
        if (moved) {
            Save();
        }
        return 0;
    }
    const std::int32_t id = TakeId();
    _scheduled.push_back(PlannedNotification{id, channelId, notification});
    Save();
    return id;
}

std::int32_t LocalNotifications::TakeId() {
    const auto inUse = [this](std::int32_t id) {
        const auto same = [id](const PlannedNotification& planned) { return planned.Id == id; };
        return std::any_of(_scheduled.begin(), _scheduled.end(), same) ||
               std::any_of(_displayed.begin(), _displayed.end(), same);
    };
    // After the largest id the count starts again at 1; an id still planned or shown is skipped,
    // since the system would replace that notification with the new one. Of live + 1
    // consecutive ids one is free, which bounds the search.
    const std::size_t live = _scheduled.size() + _displayed.size();
    std::int32_t id = _nextId;
    for (std::size_t tried = 0; tried <= live; ++tried) {
        id = _nextId;
        // The limit is tested before adding, as signed overflow is undefined. The counter also
        // steps past ids that are in use: from 5, with 5 and 6 live, the loop tries 5, 6 and 7,
        // returns 7 and leaves 8.
        _nextId = _nextId == std::numeric_limits<std::int32_t>::max() ? 1 : _nextId + 1;
        if (!inUse(id)) {
            break;
        }
    }
    return id;
}

// Moves reminders whose FireTime is now or earlier to the end of _displayed and tells whether
// there were any; saving is left to the caller. Both groups keep their order: at time 10,
// reminders for 12, 9, 15 and 10 leave 12 and 15 planned and append 9, then 10.
bool LocalNotifications::MoveDue() {
    const Core::DateTime now = _clock->Now();
    const auto due =
            std::stable_partition(_scheduled.begin(), _scheduled.end(),
                                  [&](const PlannedNotification& planned) { return planned.Content.FireTime > now; });
    if (due == _scheduled.end()) {
        return false;
    }
    std::move(due, _scheduled.end(), std::back_inserter(_displayed));
    // The moved-from entries are still in the vector and have to be erased.
    _scheduled.erase(due, _scheduled.end());
    return true;
}

void LocalNotifications::Load() {
    const auto text = Core::ReadFile(_file, Core::MaxSettingsFileBytes);
    if (!text) {
        return;  // first run, or refused (logged)
    }
    Node document = Platform::Json::Parse(*text, _file.string());
    if (!document.IsObject()) {
        std::error_code error;
        auto aside = _file;
        aside += ".damaged";
        // Renamed so that the next write does not replace the damaged text. The overload with an
        // error code does not throw when the rename fails.
        std::filesystem::rename(_file, aside, error);
        LOG_ERROR("notifications: {} is damaged (moved to {}); starting with no channel and no reminder",
                  _file.string(), aside.string());
        return;
    }
    int dropped = ReadArray(document, "channels", _channels, ChannelFromJson);
    dropped += ReadArray(document, "scheduled", _scheduled, PlannedFromJson);
    dropped += ReadArray(document, "displayed", _displayed, PlannedFromJson);
    if (dropped > 0) {
        LOG_WARN("notifications: {} unreadable entries of {} dropped", dropped, _file.string());
    }
    std::int32_t highest = 0;
    for (const auto* list : {&_scheduled, &_displayed}) {
        for (const auto& planned : *list) {
            highest = std::max(highest, planned.Id);
        }
    }
    // The starting point when next_id is absent or unusable: one past the highest id read, or 1
    // after the largest.
    _nextId = highest == std::numeric_limits<std::int32_t>::max() ? 1 : highest + 1;
    const Node next = document["next_id"];
    if (next.IsInteger()) {
        const auto value = next.AsLong();
        // The stored counter counts only when it is ahead of the ids read. Highest 7 with next_id
        // 12 gives 12, so ids given out earlier and since cancelled are not reused at once;
        // next_id 5 gives 8.
        if (value > highest && value <= std::numeric_limits<std::int32_t>::max()) {
            _nextId = static_cast<std::int32_t>(value);
        }
    }
}

void LocalNotifications::Save() {
    if (_batchDepth > 0) {
        _unsaved = true;
        return;
    }
    Write();
}

void LocalNotifications::Write() {
    // Cleared whatever the outcome, so EndChanges() does not repeat a failed write. The lists stay
    // in memory, and the next write puts them out in full.
    _unsaved = false;
    ++_writeCount;
    Node document = Node::Object();
    document.Set("next_id", Node::Integer(_nextId));
    Node channels = Node::Array();
    for (const auto& channel : _channels) {
        channels.Append(ChannelToJson(channel));
    }
    document.Set("channels", std::move(channels));
    for (const auto& [key, list] : {std::pair{"scheduled", &_scheduled}, std::pair{"displayed", &_displayed}}) {
        Node entries = Node::Array();
        for (const auto& planned : *list) {
            entries.Append(PlannedToJson(planned));
        }
        document.Set(key, std::move(entries));
    }

    std::string error;
    // Holds the latest result only: a later write that succeeds resets it.
    _lastWriteFailed = !Platform::Core::WriteFileReplacing(
            _file, document.ToString(Platform::Json::TextStyle{.indent = 2}) + "\n", error);
    if (_lastWriteFailed) {
        LOG_ERROR("notifications: {}; the planned reminders will not outlive this run", error);
    }
}

}  // namespace Platform::Services
