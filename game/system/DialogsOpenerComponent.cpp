/*
 * Funnels each kind of opening into OpenDialog, which reports, hides the banner, checks for a
 * missing dialog and posts a getter to the dialogs controller. The wrappers differ in the event
 * name, the initialiser and the optional ad place. An initialiser runs inside the getter, not at
 * the call, so what it needs is captured by value; captured pointers such as `from` must still be
 * valid then. Construct has to run first, since without a controller nothing opens.
 */
#include "game/system/DialogsOpenerComponent.hpp"

#include "framework/ads/BaseAdvertisingComponent.hpp"
#include "framework/screens/DialogsController.hpp"
#include "game/online/analytics/MetricaHelper.hpp"
#include "game/system/IConfirmDialog.hpp"
#include "game/system/IDailyCompleteLevelDialog.hpp"
#include "game/system/IGettingGiftDialog.hpp"
#include "game/system/ILanguageDialog.hpp"
#include "game/system/IRateUsDialog.hpp"
#include "game/system/ISettingsDialog.hpp"
#include "game/system/ISimpleCompleteLevelDialog.hpp"
#include "game/system/ISimpleDialog.hpp"
#include "platform/core/Log.hpp"

namespace Lantrove::GameSystem {

void DialogsOpenerComponent::Construct(::Platform::DI::Injector& in) {
    _controller = in.Get<Tindrel::GameSystem::DialogsController>();
    _languageDialog = Tindrel::Components::InjectFromChildren<ILanguageDialog>(in);
    _simpleDialog = Tindrel::Components::InjectFromChildren<ISimpleDialog>(in);
    // The others may be left out of a scene (tests, tools); asking for one that is missing is
    // logged when it is asked for.
    _settingsDialog = in.TryGet<ISettingsDialog>(Tindrel::Components::InjectFromPlaceEnum::Children);
    _simpleCompleteLevelDialog =
            in.TryGet<ISimpleCompleteLevelDialog>(Tindrel::Components::InjectFromPlaceEnum::Children);
    _dailyCompleteLevelDialog =
            in.TryGet<IDailyCompleteLevelDialog>(Tindrel::Components::InjectFromPlaceEnum::Children);
    _confirmDialog = in.TryGet<IConfirmDialog>(Tindrel::Components::InjectFromPlaceEnum::Children);
    _rateUsDialog = in.TryGet<IRateUsDialog>(Tindrel::Components::InjectFromPlaceEnum::Children);
    _gettingGiftDialog = in.TryGet<IGettingGiftDialog>(Tindrel::Components::InjectFromPlaceEnum::Children);
}

void DialogsOpenerComponent::HideBanner() {
    // The environment or its advertising component may be absent, and then there is no banner to
    // hide.
    if (Env() != nullptr && Env()->Advertising() != nullptr) {
        Env()->Advertising()->HideBanner();
    }
}

void DialogsOpenerComponent::OpenDialog(const ::Platform::Engine::RectTransform* from,
                                        Tindrel::GameSystem::IDialogController* dialog, const std::string& eventName,
                                        std::function<void()> init,
                                        std::optional<Environment::Ads::PlaceInterstitial> place) {
    // Reporting and hiding the banner come before the check for a missing dialog, so both happen
    // even when nothing opens.
    if (!eventName.empty()) {
        Helpers::MetricaHelper::Event(eventName);
    }
    HideBanner();
    if (_controller == nullptr || dialog == nullptr) {
        LOG_ERROR("dialog opener: the dialog or its controller is missing from the scene");
        return;
    }
    // The controller takes the place as a plain number; an empty optional stands for an opening
    // without an ad place.
    std::optional<std::int32_t> placeNumber;
    if (place) {
        placeNumber = static_cast<std::int32_t>(*place);
    }
    _controller->PostOpenDialog(
            from,
            [dialog, init = std::move(init)]() -> Tindrel::GameSystem::IDialogController* {
                // Calling an empty std::function throws, so openings without an initialiser, such
                // as the language dialog, skip it.
                if (init) {
                    init();
                }
                return dialog;
            },
            placeNumber);
}

void DialogsOpenerComponent::OpenLanguageDialog(const ::Platform::Engine::RectTransform* from) {
    // Null is passed on rather than dereferenced, so that OpenDialog logs the missing dialog.
    OpenDialog(from, _languageDialog != nullptr ? &_languageDialog->Dialog() : nullptr, "open_language_dialog");
}

void DialogsOpenerComponent::OpenSimpleDialog(const ::Platform::Engine::RectTransform* from, const std::string& textKey,
                                              const std::vector<std::string>& args) {
    // Reported here because OpenDialog sends only a bare name and this event carries the text key;
    // the empty name passed below keeps the opening from being reported twice.
    Helpers::MetricaHelper::Event("open_simple_dialog", Helpers::MetricaParams{{"text", textKey}});
    if (_simpleDialog == nullptr) {
        // Still goes through OpenDialog so the banner is hidden and the gap logged; returning then
        // avoids dereferencing the null below.
        OpenDialog(from, nullptr, {});
        return;
    }
    // The text is set inside the open routine, so a dialog still showing keeps its own text.
    ISimpleDialog* dialog = _simpleDialog;
    // Key and arguments are copied into the closure, since the caller's references may be gone
    // when it runs.
    OpenDialog(from, &dialog->Dialog(), {}, [dialog, textKey, args] { dialog->Init(textKey, args); });
}

void DialogsOpenerComponent::OpenGettingGift(const ::Platform::Engine::RectTransform* from) {
    IGettingGiftDialog* dialog = _gettingGiftDialog;
    // The closure may hold a null dialog, but OpenDialog returns before posting it in that case,
    // so Init is never reached through null.
    OpenDialog(from, dialog != nullptr ? &dialog->Dialog() : nullptr, "open_getting_gift_dialog",
               [dialog, from] { dialog->Init(from); });
}

void DialogsOpenerComponent::OpenOptionsDialog(const ::Platform::Engine::RectTransform* from) {
    ISettingsDialog* dialog = _settingsDialog;
    OpenDialog(from, dialog != nullptr ? &dialog->Dialog() : nullptr, "open_options_dialog",
               [dialog, from] { dialog->Init(from); });
}

void DialogsOpenerComponent::OpenConfirm(const ::Platform::Engine::RectTransform* from, const std::string& textKey,
                                         const std::string& positiveTextKey, std::function<void()> callback) {
    IConfirmDialog* dialog = _confirmDialog;
    // The callback is moved into the closure and handed to Init; opening the dialog does not
    // itself call it here.
    OpenDialog(from, dialog != nullptr ? &dialog->Dialog() : nullptr, {},
               [dialog, textKey, positiveTextKey, callback = std::move(callback)] {
                   dialog->Init(textKey, positiveTextKey, callback);
               });
}

void DialogsOpenerComponent::OpenRateUs(const ::Platform::Engine::RectTransform* from) {
    OpenDialog(from, _rateUsDialog != nullptr ? &_rateUsDialog->Dialog() : nullptr, "open_rate_us_dialog");
}

void DialogsOpenerComponent::OpenSimpleCompleteLevel(const ::Platform::Engine::RectTransform* from, std::int32_t packId,
                                                     std::int32_t level, bool withGift) {
    ISimpleCompleteLevelDialog* dialog = _simpleCompleteLevelDialog;
    // No event name is given, so OpenDialog reports nothing for this opening; the ad place travels
    // with the posted request.
    OpenDialog(
            from, dialog != nullptr ? &dialog->Dialog() : nullptr, {},
            [dialog, packId, level, withGift] { dialog->Init(packId, level, withGift); },
            Environment::Ads::PlaceInterstitial::StartAfterCompletePackLevel);
}

void DialogsOpenerComponent::OpenDailyCompleteLevel(const ::Platform::Engine::RectTransform* from,
                                                    std::int32_t globalMonth, std::int32_t day) {
    IDailyCompleteLevelDialog* dialog = _dailyCompleteLevelDialog;
    OpenDialog(
            from, dialog != nullptr ? &dialog->Dialog() : nullptr, {},
            [dialog, globalMonth, day] { dialog->Init(globalMonth, day); },
            Environment::Ads::PlaceInterstitial::StartAfterCompleteDailyLevel);
}

void DialogsOpenerComponent::OpenCompleteLevel(const ::Platform::Engine::RectTransform* from,
                                               Screens::Game::GameMode mode, std::int32_t param1, std::int32_t param2,
                                               bool withGift) {
    // The two parameters change meaning with the mode: 5 and 12 are month 5, day 12 for Calendar,
    // but pack 5, level 12 otherwise. The gift flag is not used for Calendar.
    if (mode == Screens::Game::GameMode::Calendar) {
        OpenDailyCompleteLevel(from, param1, param2);
    } else {
        OpenSimpleCompleteLevel(from, param1, param2, withGift);
    }
}

}  // namespace Lantrove::GameSystem
