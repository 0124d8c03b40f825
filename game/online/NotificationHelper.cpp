/*
 * Plans local reminders through a notification service and a clock held in one static slot. A
 * Binding fills that slot for its lifetime, and the calls that reach the service test for null
 * first. ResetAllNotification is the full path: it opens a batch, registers the channel, cancels
 * the old notifications and plans each reminder from the table with localized texts.
 */
#include "game/online/NotificationHelper.hpp"

#include "game/data/Storage.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Log.hpp"

namespace Lantrove::Helpers {

using ::Platform::Services::Notification;
using ::Platform::Services::NotificationChannel;
using ::Platform::Services::NotificationImportance;

NotificationServices& NotificationHelper::Services() {
    // Created on first use and returned by reference, which lets Binding replace the contents.
    static NotificationServices services;
    return services;
}

// The member initializer saves the old services before the body overwrites them. Nested bindings
// must end in reverse order, or an earlier set would come back too soon.
NotificationHelper::Binding::Binding(NotificationServices services) : _previous(Services()) { Services() = services; }

NotificationHelper::Binding::~Binding() { Services() = _previous; }

NotificationChannel NotificationHelper::Channel() {
    NotificationChannel channel;
    channel.Id = notificationChannelId;
    channel.Name = ChannelName;
    channel.Description = ChannelDescription;
    channel.Importance = NotificationImportance::High;
    return channel;
}

void NotificationHelper::RegisterChannel() {
    if (auto* service = Services().Notifications) {
        service->RegisterChannel(Channel());
    }
}

void NotificationHelper::CleanNotifications() {
    if (auto* service = Services().Notifications) {
        service->CancelAllDisplayed();
        service->CancelAllScheduled();
    }
}

void NotificationHelper::NotificationMessage(const std::string& title, const std::string& content,
                                             std::int32_t minutes) {
    // Without a clock there is no base for the fire time, so nothing is planned even when the
    // service is bound.
    const NotificationServices services = Services();
    if (services.Notifications == nullptr || services.Clock == nullptr) {
        return;
    }
    Notification notification;
    notification.Title = title;
    notification.Text = content;
    notification.SmallIcon = SmallIcon;
    // Counted from this call: 1440 minutes is one day later, 40320 is 28 days.
    notification.FireTime = services.Clock->Now().AddMinutes(minutes);
    services.Notifications->Schedule(notification, notificationChannelId);
}

void NotificationHelper::ResetAllNotification(Lantrove::Data::Player::Storage& storage) {
    auto* service = Services().Notifications;
    if (service == nullptr) {
        return;
    }
    // One batch: the service may apply the whole reset at once (the local one writes its file
    // once instead of after each of the seven steps).
    struct Batch {
        ::Platform::Services::ILocalNotifications* service;
        explicit Batch(::Platform::Services::ILocalNotifications* s) : service(s) { service->BeginChanges(); }
        // Runs on every way out of the function, including the early return without a language, so
        // each BeginChanges gets its EndChanges.
        ~Batch() { service->EndChanges(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    } batch(service);
    RegisterChannel();
    // Must come before the planning loop, or it would cancel the new reminders. It also comes
    // before the language check, so a session without texts still drops the old ones.
    CleanNotifications();
    if (!storage.HasPreset()) {
        // Reminders without their texts would show placeholders; better none this session.
        LOG_WARN("notifications: no language loaded yet; no reminders planned this session");
        return;
    }
    const auto& preset = storage.Preset();
    for (const Reminder& reminder : Reminders) {
        NotificationMessage(preset.Locale(reminder.TitleKey), preset.Locale(reminder.TextKey), reminder.Minutes);
    }
}

}  // namespace Lantrove::Helpers
