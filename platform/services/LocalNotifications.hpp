#pragma once
// The local stand-in for the local-notification service. The registered channels and the
// planned reminders are kept in <data>/notifications.json, rewritten after every change that
// changes something, once for a batch of changes (written to a temporary file, then renamed
// over the old one), so a tester can read what the game has planned:
//
//   {"next_id": 5,
//    "channels": [{"id": "...", "name": "...", "description": "...", "importance": 4,
//                  "can_bypass_dnd": false, "can_show_badge": false,
//                  "enable_lights": false, "enable_vibration": false}],
//    "scheduled": [{"id": 1, "channel": "...", "title": "...", "text": "...",
//                   "small_icon": "icon_small", "fire_time": "2026-12-24T10:19:32",
//                   "fire_ticks": "639337043720000000"}],
//    "displayed": [ ...entries as in "scheduled"... ]}
//
// "fire_ticks" (local ticks as decimal text) is what is read back; "fire_time" is the same
// moment for people. A desktop shows nothing, so a reminder whose time has come (by the
// clock, when the file is read and before every change) moves from "scheduled" to
// "displayed", as if the phone had shown it. A damaged file is set aside as
// notifications.json.damaged and the service starts empty (logged); a file larger than
// Core::MaxSettingsFileBytes is not read (logged); entries that cannot be read are dropped
// (logged). Main thread only.
#include "platform/core/Clock.hpp"
#include "platform/services/Notifications.hpp"

#include <filesystem>
#include <vector>

namespace Platform::Services {

struct PlannedNotification {
    std::int32_t Id = 0;
    std::string ChannelId;
    Notification Content;

    friend bool operator==(const PlannedNotification&, const PlannedNotification&) = default;
};

class LocalNotifications final : public ILocalNotifications {
public:
    static constexpr const char* FileName = "notifications.json";

    // Reads what an earlier run left. `clock` must outlive the service.
    LocalNotifications(const std::filesystem::path& dataDir, const Core::IClock& clock);

    void RegisterChannel(const NotificationChannel& channel) override;
    void CancelAllDisplayed() override;
    void CancelAllScheduled() override;
    std::int32_t Schedule(const Notification& notification, const std::string& channelId) override;
    void BeginChanges() override { ++_batchDepth; }
    void EndChanges() override;

    const std::vector<NotificationChannel>& Channels() const { return _channels; }
    // Waiting for their time, in the order they were planned.
    const std::vector<PlannedNotification>& Scheduled() const { return _scheduled; }
    // Their time has come: shown, until cancelled.
    const std::vector<PlannedNotification>& Displayed() const { return _displayed; }
    const std::filesystem::path& File() const { return _file; }
    // How many times this instance wrote the file.
    std::int32_t WriteCount() const { return _writeCount; }
    // Whether the latest write failed (a full disk, a folder that cannot be written; logged):
    // until a later write succeeds, the file holds an older state than this instance, or none.
    bool LastWriteFailed() const { return _lastWriteFailed; }

    // Moves the reminders whose time has come to "displayed" (and rewrites the file when any
    // moved). Every change does this first.
    void Refresh();

private:
    void Load();
    // Writes the file now, or at the end of the running batch.
    void Save();
    void Write();
    bool MoveDue();
    // The next free id: counts up, wraps to 1 after the largest, never one still in use.
    std::int32_t TakeId();

    std::filesystem::path _file;
    const Core::IClock* _clock;
    std::int32_t _nextId = 1;
    std::vector<NotificationChannel> _channels;
    std::vector<PlannedNotification> _scheduled;
    std::vector<PlannedNotification> _displayed;
    int _batchDepth = 0;
    bool _unsaved = false;  // a change inside the running batch awaits its write
    std::int32_t _writeCount = 0;
    bool _lastWriteFailed = false;
};

}  // namespace Platform::Services
