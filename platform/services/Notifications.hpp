#pragma once
// The local-notification service as the game sees it: a channel to post on, reminders
// scheduled for a local date and time, and cancelling what was shown or is still planned.
// The local stand-in is in LocalNotifications.hpp.
#include "platform/core/DateTime.hpp"

#include <cstdint>
#include <string>

namespace Platform::Services {

// How strongly the system presents a channel's notifications; 3 is the system default.
enum class NotificationImportance : std::int32_t { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    NotificationImportance Importance = NotificationImportance::Default;
    bool CanBypassDnd = false;
    bool CanShowBadge = false;
    bool EnableLights = false;
    bool EnableVibration = false;

    friend bool operator==(const NotificationChannel&, const NotificationChannel&) = default;
};

struct Notification {
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    Core::DateTime FireTime;  // on the device's local clock

    friend bool operator==(const Notification&, const Notification&) = default;
};

class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    // Registering a channel with an id already known replaces its settings.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Cancels every notification already shown.
    virtual void CancelAllDisplayed() = 0;
    // Cancels every notification still waiting for its time.
    virtual void CancelAllScheduled() = 0;
    // Plans `notification` on a registered channel; answers its id (> 0), or 0 when the
    // channel is unknown and nothing was planned.
    virtual std::int32_t Schedule(const Notification& notification, const std::string& channelId) = 0;

    // Changes made between BeginChanges() and the matching EndChanges() may be applied together
    // (the local stand-in writes its file once, at the end). Pairs may nest.
    virtual void BeginChanges() {}
    virtual void EndChanges() {}
};

}  // namespace Platform::Services
