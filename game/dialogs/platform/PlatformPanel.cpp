/*
 * Ties the panel's four buttons to the platform's game services. A tap passes through the base
 * button, which drops it while the button is not interactable, and then reaches the Click of the
 * concrete button, which asks for the services anew and does nothing with them when there are
 * none. The panel decides in Refresh which buttons show, from the signed-in state, and runs it on
 * waking, on the status signal and after a sign-in attempt. On the desktop it also lends the
 * services a handler that shows their screens as a dialog, from Reinitialise until OnDestroy.
 */
#include "game/dialogs/platform/PlatformPanel.hpp"

#include "game/data/Storage.hpp"
#include "game/online/analytics/MetricaHelper.hpp"
#include "game/online/network/BasePlatform.hpp"
#include "game/online/network/DesktopPlatform.hpp"
#include "game/online/network/WrapperNetworks.hpp"
#include "game/system/ClickComponent.hpp"
#include "game/system/DialogsOpenerComponent.hpp"
#include "platform/di/Injector.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/json/Json.hpp"

namespace Lantrove::GameSystem::Screens::Common::Platform {

using Lantrove::Environment::Network::Platform::BasePlatform;
using Lantrove::Environment::Network::Platform::DesktopPlatform;

namespace {

// Null when the environment, its networks or the platform is absent, so callers test the result
// before use.
BasePlatform* ServicesOf(const Lantrove::Environment::EnvironmentComponent* env) {
    auto* networks = env != nullptr ? env->Networks() : nullptr;
    return networks != nullptr ? networks->Platform() : nullptr;
}

}  // namespace

void BasePlatformButtonComponent::Construct(::Platform::DI::Injector& in) {
    // The click component sits on a child, so that child has to exist before this component is
    // constructed; otherwise `_click` has nothing to find and SetInteractable changes the flag
    // alone.
    _click = Tindrel::Components::InjectFromChildren<ClickComponent>(in);
}

BasePlatform* BasePlatformButtonComponent::Services() const { return ServicesOf(Env()); }

void BasePlatformButtonComponent::OnPointerClick(::Platform::Engine::PointerEventData&) {
    if (_interactable) {
        Click();
    }
}

void BasePlatformButtonComponent::SetInteractable(bool value) {
    _interactable = value;
    if (_click != nullptr) {
        _click->SetInteractable(value);
    }
}

void PlatformLoginComponent::Click() {
    BasePlatform* platform = Services();
    if (platform == nullptr) {
        return;
    }
    // Blocks a second tap while the sign-in runs; the callback lifts the block whether it
    // succeeded or not.
    SetInteractable(false);
    platform->AsyncLogin([this, platform](bool success) {
        if (success) {
            if (auto* storage = Env() != nullptr ? Env()->Storage() : nullptr) {
                storage->Player().PlatformCache().SetLogined().Save();
            }
        }
        // Comes before Refresh, which sets the state again from Logining(): the panel has the last
        // word, and a button without a panel still becomes usable.
        SetInteractable(true);
        if (panel != nullptr) {
            panel->Refresh();
        }
        // Left until the signed-in mark is saved and the panel redrawn, so neither waits for the
        // restore calls.
        if (success) {
            platform->RestoreAllAchievement();
            platform->RestoreAndSave();
        }
    });
}

void PlatformAchievmentsComponent::Click() {
    Lantrove::Helpers::MetricaHelper::Event("open_achievments");
    if (BasePlatform* platform = Services()) {
        platform->ShowAchievement();
    }
}

void PlatformLeaderboardComponent::Click() {
    Lantrove::Helpers::MetricaHelper::Event("open_leaderboard");
    if (BasePlatform* platform = Services()) {
        platform->ShowLeaderboard();
    }
}

void PlatformSignOutComponent::Click() {
    if (BasePlatform* platform = Services()) {
        platform->SignOut();
    }
}

void PlatformPanel::Construct(::Platform::DI::Injector& in) { _dialogs = in.TryGet<DialogsOpenerComponent>(); }

BasePlatform* PlatformPanel::Services() const { return ServicesOf(Env()); }

void PlatformPanel::FirstInitialisation() {
    // A panel may lack some of its buttons: null entries are skipped here and in Refresh. The back
    // pointer is what lets the sign-in button refresh the panel.
    for (BasePlatformButtonComponent* button :
         std::initializer_list<BasePlatformButtonComponent*>{_login, _achievments, _leaderboard, _signOut}) {
        if (button != nullptr) {
            button->panel = this;
        }
    }
    AddGlobalSubscriber<Tindrel::Environment::PlatformStatusChangedSignal>([this] { Refresh(); });
}

void PlatformPanel::Reinitialise() {
    Refresh();
    // The desktop's services show their screens as the game's message dialog.
    if (auto* desktop = dynamic_cast<DesktopPlatform*>(Services())) {
        // The handler keeps a pointer to this panel, which is why OnDestroy has to take it back.
        desktop->SetShowHandler([this, desktop](DesktopPlatform::Screen screen) {
            if (_dialogs == nullptr) {
                return;
            }
            // Read when a screen is asked for, not when the handler is set, so the dialog shows
            // the record as it is then.
            const auto record = desktop->ServicesRecord();
            const Screen shown = screen == DesktopPlatform::Screen::Achievements ? AchievementsScreen(*desktop, record)
                                                                                 : LeaderboardsScreen(*desktop, record);
            _dialogs->OpenSimpleDialog(&Object().Transform(), shown.key, shown.args);
        });
    }
}

void PlatformPanel::OnDestroy() {
    if (auto* desktop = dynamic_cast<DesktopPlatform*>(Services())) {
        // An empty handler replaces the one holding `this`; without this step the desktop services
        // could call into a destroyed panel.
        desktop->SetShowHandler({});
    }
}

void PlatformPanel::Refresh() {
    BasePlatform* platform = Services();
    // Without a platform both flags are false: the sign-in button shows and the other three are
    // hidden.
    const bool logined = platform != nullptr && platform->Logined();
    const bool logining = platform != nullptr && platform->Logining();
    if (_login != nullptr) {
        _login->Object().SetActive(!logined);
        _login->SetInteractable(!logining);
    }
    for (BasePlatformButtonComponent* button :
         std::initializer_list<BasePlatformButtonComponent*>{_achievments, _leaderboard, _signOut}) {
        if (button != nullptr) {
            button->Object().SetActive(logined);
        }
    }
}

PlatformPanel::Screen PlatformPanel::AchievementsScreen(const BasePlatform& platform,
                                                        const ::Platform::Json::Node& record) {
    const auto keys = platform.AchievementKeys();
    int unlocked = 0;
    for (const auto& key : keys) {
        // A value of 100 or more counts as unlocked and a missing entry reads as 0. With three
        // keys at 100, 40 and no entry, the arguments are "1" and "3".
        unlocked += record["achievements"][key].AsDouble(0) >= 100.0 ? 1 : 0;
    }
    return {"PLATFORM.ACHIEVEMENTS_TEXT", {std::to_string(unlocked), std::to_string(keys.size())}};
}

PlatformPanel::Screen PlatformPanel::LeaderboardsScreen(const BasePlatform& platform,
                                                        const ::Platform::Json::Node& record) {
    const auto& boards = record["leaderboards"];
    // The order of the arguments matters to the text: pack levels first, daily levels second. A
    // board without an entry gives "0".
    return {"PLATFORM.LEADERBOARDS_TEXT",
            {std::to_string(boards[platform.KeyCountPacksLevelsLeaderboard()].AsLong(0)),
             std::to_string(boards[platform.KeyCountDailyLevelsLeaderboard()].AsLong(0))}};
}

}  // namespace Lantrove::GameSystem::Screens::Common::Platform
