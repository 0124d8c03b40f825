#pragma once
// The daily completion dialog. Opened after a calendar level is completed (the player record
// already counts the day), it plays one scripted sequence: the month badge drops in with the
// background and the calendar (its own copy of the calendar grid, on the completed day), the
// day's star spins in, the month badge takes its step (a completed month turns into its award),
// the title pops, the calendar moves on to the last playable day, an interstitial may play, the
// buttons rise, and for today's puzzle of the current month a video bonus may be offered. Like
// the pack dialog it has no hide animation and the back key does not close it.
#include "game/system/BaseDialogController.hpp"
#include "game/system/IDailyCompleteLevelDialog.hpp"

#include <cstdint>

namespace Platform::Engine {
class CanvasGroup;
}
namespace Tindrel::GameSystem {
class IAdsSplashController;
}
namespace Lantrove::GameSystem::Screens::Calendar {
class CalendarComponent;
class CalendarData;
}  // namespace Lantrove::GameSystem::Screens::Calendar

namespace Lantrove::GameSystem::Dialogs::CompleteLevel {

class BadgeContainerDailyCompleteLevelComponent;
class ButtonContainerDailyCompleteLevelComponent;
class VideoBonusCompleteLevelComponent;

class DailyCompleteLevelDialogController final : public BaseDialogController, public IDailyCompleteLevelDialog {
public:
    static constexpr float StepDuration = 0.5f;
    static constexpr float ButtonsDuration = 1.0f;

    Tindrel::GameSystem::IDialogController& Dialog() override { return *this; }
    Tindrel::GameSystem::IDialogController& Init(std::int32_t globalMonth, std::int32_t day) override;
    bool SimpleDialog() const override { return false; }

    std::int32_t GlobalMonth() const { return _globalMonth; }
    std::int32_t Day() const { return _day; }
    Screens::Calendar::CalendarData* Calendar() const { return _calendarData; }
    bool OffersVideoBonus() const { return _offersVideoBonus; }

    // Scene parts.
    ::Platform::Engine::CanvasGroup* background = nullptr;
    ::Platform::Engine::RectTransform* title = nullptr;
    BadgeContainerDailyCompleteLevelComponent* badge = nullptr;
    ::Platform::Engine::CanvasGroup* calendarGroup = nullptr;
    Screens::Calendar::CalendarComponent* calendar = nullptr;
    ButtonContainerDailyCompleteLevelComponent* buttons = nullptr;
    VideoBonusCompleteLevelComponent* videoBonus = nullptr;

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void Reinitialise() override;
    void ModifyAnimationShow(::Platform::Tween::Sequence& seq) override;

private:
    Tindrel::GameSystem::IAdsSplashController* _adsSplash = nullptr;
    Screens::Calendar::CalendarData* _calendarData = nullptr;  // the dialog's context's
    std::int32_t _globalMonth = 0;
    std::int32_t _day = 0;
    bool _offersVideoBonus = false;
};

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
