/*
 * Draws the month badge from the calendar's model and the player's progress record. On a refresh
 * the icon picks its picture and tint while the ring sets its fill; both ask the same
 * IsCompletedMonth, so they change over together. A tap bypasses the model and goes straight to
 * the icon for a scale punch.
 */
#include "game/select/calendar/BadgeDailyLevelComponents.hpp"

#include "game/core/GameConfigAsset.hpp"
#include "game/data/CalendarProgressSimplePlayerData.hpp"
#include "game/data/PlayerData.hpp"
#include "game/data/Storage.hpp"
#include "game/select/calendar/CalendarData.hpp"
#include "game/theme/ImageSetColorFromPaletteComponent.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/tween/TweenManager.hpp"
#include "platform/tween/TweenShortcuts.hpp"

namespace Lantrove::GameSystem::Screens::Calendar {

namespace Tw = ::Platform::Tween;

namespace {

// Configuration pictures are named without folder and extension ("awards/month_9").
std::string ArtPath(const std::string& name) { return name.empty() ? std::string{} : "art/" + name + ".svg"; }

}  // namespace

// Any of the three may be null: the picture, the tint and the punch are each skipped on their own.
void IconBadgeDailyLevelComponent::ConstructElement(::Platform::DI::Injector& in) {
    _image = Tindrel::Components::InjectFromSibling<::Platform::Engine::Image>(in);
    _color = Tindrel::Components::InjectFromSibling<Theme::ImageSetColorFromPaletteComponent>(in);
    _tweens = in.TryGet<Tw::TweenManager>();
}

// Gives an empty path without a model or a configuration. A completed month that has no award
// configured falls through to the hidden-month picture.
std::string IconBadgeDailyLevelComponent::IconPath() const {
    const CalendarData* calendar = Data();
    const GameConfigAsset* config = Env() != nullptr ? Env()->GameConfig() : nullptr;
    if (calendar == nullptr || config == nullptr) {
        return {};
    }
    const auto& awards = config->GetMonthAwards();
    if (calendar->GetStorage().Player().CalendarProgress().IsCompletedMonth(calendar->GlobalMonth())) {
        if (auto award = awards.GetMonthAward(calendar->GlobalMonth())) {
            // An award named "awards/month_9" becomes "art/awards/month_9.svg"; an empty name
            // stays empty.
            return ArtPath(*award);
        }
    }
    return ArtPath(awards.hiddenMonth);
}

void IconBadgeDailyLevelComponent::UpdateCalendarData(CalendarData& calendarData) {
    const bool completed =
            calendarData.GetStorage().Player().CalendarProgress().IsCompletedMonth(calendarData.GlobalMonth());
    if (_image != nullptr) {
        _image->SetSprite(IconPath());
    }
    if (_color != nullptr) {
        _color->SetColorType(completed ? Theme::ColorPaletteType::White : hiddenColor);
    }
}

// The shares 0.2, 0.4 and 0.4 add up to the whole `duration`: for 0.5 the steps take 0.1, 0.2 and
// 0.2. Without a tween manager the result is an empty sequence.
Tw::Sequence IconBadgeDailyLevelComponent::AnimationPunch(float duration) {
    if (_tweens == nullptr) {
        return {};
    }
    auto& rect = Object().Transform();
    _tweens->Forget(&rect);
    auto sequence = _tweens->CreateSequence();
    sequence.SetTarget(this);
    // The targets are absolute scales, not factors of the current one, so a punch that starts from
    // a half-finished scale still ends at 1.
    sequence.Append(Tw::TweenScale(*_tweens, rect, 0.9f, duration * 0.2f));
    sequence.Append(Tw::TweenScale(*_tweens, rect, 1.05f, duration * 0.4f));
    sequence.Append(Tw::TweenScale(*_tweens, rect, 1.0f, duration * 0.4f));
    return sequence;
}

void ProgressBadgeDailyLevelComponent::ConstructElement(::Platform::DI::Injector& in) {
    _image = Tindrel::Components::InjectFromSibling<::Platform::Engine::Image>(in);
}

void ProgressBadgeDailyLevelComponent::UpdateCalendarData(CalendarData& calendarData) {
    if (_image == nullptr) {
        return;
    }
    auto& progress = calendarData.GetStorage().Player().CalendarProgress();
    const bool completed = progress.IsCompletedMonth(calendarData.GlobalMonth());
    // A completed month empties the ring rather than filling it, so the award picture stands
    // without a full ring around it.
    _image->SetFillAmount(completed ? 0.0f : progress.GetMonthProgress(calendarData.GlobalMonth()));
}

void BadgeDailyLevelComponent::OnPointerClick(::Platform::Engine::PointerEventData& /*e*/) {
    if (icon != nullptr) {
        // The returned sequence is not kept, as nothing here waits for the punch to end.
        icon->AnimationPunch(0.5f);
    }
}

}  // namespace Lantrove::GameSystem::Screens::Calendar
