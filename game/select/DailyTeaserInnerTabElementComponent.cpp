/*
 * Decides whether the daily tab's hand is visible, recomputing it in Refresh on each tab change,
 * session start and data restore. _current follows the tab selection, while _turned remembers that
 * the tab was open at some point in the session. Without a hand object nothing happens, and
 * without storage the hand is hidden.
 */
#include "game/select/DailyTeaserInnerTabElementComponent.hpp"

#include "game/data/CalendarProgressSimplePlayerData.hpp"
#include "game/data/PlayerData.hpp"
#include "game/data/StatSimplePlayerData.hpp"
#include "game/data/Storage.hpp"
#include "platform/engine/GameObject.hpp"

namespace Lantrove::GameSystem::Screens::SelectLevel {

void DailyTeaserInnerTabElementComponent::FirstInitialisation() {
    BaseInnerTabElementComponent::FirstInitialisation();
    AddGlobalSubscriber<Tindrel::Environment::StartSessionSignal>([this] {
        // Starts the new session from the present state: with the daily tab open it already counts
        // as looked at.
        _turned = _current;
        Refresh();
    });
    AddGlobalSubscriber<Tindrel::Environment::DataRestoreSignal>([this] { Refresh(); });
}

void DailyTeaserInnerTabElementComponent::UpdateSelectedTab(bool selected) {
    _current = selected;
    // Leaving the tab passes false here, and the flag must survive that.
    _turned = _turned || selected;
    Refresh();
}

void DailyTeaserInnerTabElementComponent::Refresh() {
    if (hand == nullptr) {
        return;
    }
    bool shown = false;
    auto* storage = Env() != nullptr ? Env()->Storage() : nullptr;
    if (!_turned && storage != nullptr) {
        auto& player = storage->Player();
        shown = player.Stat().Sessions() > 1 && player.Stat().CalendarLevelsStat().CountStartedLevels() < 2 &&
                !player.CalendarProgress().IsTodayCompleted();
    }
    hand->SetActive(shown);
}

bool DailyTeaserInnerTabElementComponent::HandShown() const { return hand != nullptr && hand->ActiveSelf(); }

}  // namespace Lantrove::GameSystem::Screens::SelectLevel
