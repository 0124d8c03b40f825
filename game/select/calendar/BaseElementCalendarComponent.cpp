/*
 * Looks up the shared calendar model on injection, then hands it to the subclass's
 * UpdateCalendarData on show and on each subscribed signal. Refresh is the one gate: without a
 * model the hook is not called, which is why subclasses can take a reference.
 */
#include "game/select/calendar/BaseElementCalendarComponent.hpp"

#include "game/select/calendar/CalendarData.hpp"
#include "platform/core/Log.hpp"
#include "platform/di/Injector.hpp"
#include "platform/engine/GameObject.hpp"

namespace Lantrove::GameSystem::Screens::Calendar {

void BaseElementCalendarComponent::Construct(::Platform::DI::Injector& in) {
    _calendarData = in.TryGet<CalendarData>();
    if (_calendarData == nullptr) {
        LOG_ERROR("calendar view '{}' has no calendar installed above it", Object().Path());
    }
    // Runs even when the model is missing, so a subclass must not count on Data() here.
    ConstructElement(in);
}

void BaseElementCalendarComponent::FirstInitialisation() {
    AddLocalSubscriber<Tindrel::GameSystem::CalendarDataChangedSignal>([this] { Refresh(); });
    AddGlobalSubscriber<Tindrel::Environment::DataRestoreSignal>([this] {
        if (_calendarData != nullptr) {
            // Each view recomputes for itself, so none depends on another having handled the
            // signal first.
            _calendarData->UpdateValues();
        }
        Refresh();
    });
    // What a day's saved game restores depends on the language (see CalendarData::CanContinueDay).
    AddGlobalSubscriber<Tindrel::Environment::LocaleChangedSignal>([this] { Refresh(); });
}

void BaseElementCalendarComponent::Reinitialise() { Refresh(); }

void BaseElementCalendarComponent::Refresh() {
    if (_calendarData != nullptr) {
        UpdateCalendarData(*_calendarData);
    }
}

}  // namespace Lantrove::GameSystem::Screens::Calendar
