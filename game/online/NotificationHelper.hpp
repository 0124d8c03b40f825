#pragma once
// Plans the game's four local reminders. At every session start ResetAllNotification
// registers the game's channel, cancels whatever was shown or still planned, and plans the
// reminders again, timed from now, with texts of the current language. A player who opens the
// game at least once a day therefore never sees one.
//
// Like MetricaHelper the helper is static, so the session controller can call it without
// carrying the service; the composition root binds the service and the clock once
// (NotificationHelper::Binding). With nothing bound every call does nothing.
#include <cstdint>
#include <string>

#include "platform/services/Notifications.hpp"

namespace Platform::Core {
class IClock;
}
namespace Lantrove::Data::Player {
class Storage;
}

namespace Lantrove::Helpers {

// What the helper talks to; not owned. Both are needed for anything to be planned.
struct NotificationServices {
    ::Platform::Services::ILocalNotifications* Notifications = nullptr;
    const ::Platform::Core::IClock* Clock = nullptr;
};

// One reminder: dictionary keys of its title and text, and its delay after the session start.
struct Reminder {
    const char* TitleKey;
    const char* TextKey;
    std::int32_t Minutes;
};

class NotificationHelper {
public:
    static inline const std::string notificationChannelId = "com.obrastel.games.lantrove.notification.channel";
    static inline const std::string ChannelName = "Lantrove";
    static inline const std::string ChannelDescription = "Game with words";
    static inline const std::string SmallIcon = "icon_small";
    // In the order they are planned.
    static constexpr Reminder Reminders[] = {
            {"NOTIFICATION.DAILY.TITLE", "NOTIFICATION.DAILY.TEXT", 1440},
            {"NOTIFICATION.3DAILY.TITLE", "NOTIFICATION.3DAILY.TEXT", 4320},
            {"NOTIFICATION.WEEKLY.TITLE", "NOTIFICATION.WEEKLY.TEXT", 10080},
            {"NOTIFICATION.MONTHLY.TITLE", "NOTIFICATION.MONTHLY.TEXT", 40320},
    };

    // Binds services for its lifetime and restores the earlier binding when destroyed. The
    // services must outlive the binding.
    class Binding {
    public:
        explicit Binding(NotificationServices services);
        ~Binding();
        Binding(const Binding&) = delete;
        Binding& operator=(const Binding&) = delete;

    private:
        NotificationServices _previous;
    };

    // The game's channel: high importance, every other option off. Registering again is harmless.
    static ::Platform::Services::NotificationChannel Channel();

    static void RegisterChannel();
    // Cancels every shown and every planned notification.
    static void CleanNotifications();
    // Plans one notification on the game's channel at now + `minutes`.
    static void NotificationMessage(const std::string& title, const std::string& content, std::int32_t minutes);
    // At every session start: register, cancel everything, plan the four reminders with the
    // texts of the storage's current language.
    static void ResetAllNotification(Lantrove::Data::Player::Storage& storage);

private:
    static NotificationServices& Services();
};

}  // namespace Lantrove::Helpers
