#pragma once
// The only way to open dialogs: hides the banner, reports the opening to analytics and starts
// the open routine with a getter that initialises the dialog when the routine needs it. It sits
// above the dialogs, each found among its children through the interface of its kind; a dialog
// missing from the scene is logged when asked for and nothing opens.
#include "game/core/BaseGameComponent.hpp"
#include "game/content/GameMode.hpp"
#include "game/online/PlaceInterstitial.hpp"

#include <cstdint>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Engine {
class RectTransform;
}
namespace Tindrel::GameSystem {
class DialogsController;
class IDialogController;
}  // namespace Tindrel::GameSystem
namespace Lantrove::GameSystem {

class BaseDialogController;
class IConfirmDialog;
class IDailyCompleteLevelDialog;
class IGettingGiftDialog;
class ILanguageDialog;
class IRateUsDialog;
class ISettingsDialog;
class ISimpleCompleteLevelDialog;
class ISimpleDialog;

class DialogsOpenerComponent final : public BaseGameComponent {
public:
    void OpenLanguageDialog(const ::Platform::Engine::RectTransform* from);
    // The message dialog with the localised text of `textKey` and its arguments.
    void OpenSimpleDialog(const ::Platform::Engine::RectTransform* from, const std::string& textKey,
                          const std::vector<std::string>& args = {});
    // The gift dialog, its box put where `from` is.
    void OpenGettingGift(const ::Platform::Engine::RectTransform* from);
    // The settings dialog, its close control over `from`.
    void OpenOptionsDialog(const ::Platform::Engine::RectTransform* from);
    // A question with a positive button that runs `callback` (no analytics event).
    void OpenConfirm(const ::Platform::Engine::RectTransform* from, const std::string& textKey,
                     const std::string& positiveTextKey, std::function<void()> callback);
    void OpenRateUs(const ::Platform::Engine::RectTransform* from);
    // The pack completion dialog, after the interstitial of StartAfterCompletePackLevel.
    void OpenSimpleCompleteLevel(const ::Platform::Engine::RectTransform* from, std::int32_t packId, std::int32_t level,
                                 bool withGift);
    // The daily completion dialog, after the interstitial of StartAfterCompleteDailyLevel.
    void OpenDailyCompleteLevel(const ::Platform::Engine::RectTransform* from, std::int32_t globalMonth,
                                std::int32_t day);
    // The completion dialog of the level's mode: the daily one for Calendar, else the pack one.
    void OpenCompleteLevel(const ::Platform::Engine::RectTransform* from, Screens::Game::GameMode mode,
                           std::int32_t param1, std::int32_t param2, bool withGift);

    // What every operation does: reports `eventName` (none when empty), hides the banner, and
    // starts the open routine; `init` (optional) initialises the dialog inside the routine,
    // just before it is checked and shown.
    void OpenDialog(const ::Platform::Engine::RectTransform* from, Tindrel::GameSystem::IDialogController* dialog,
                    const std::string& eventName, std::function<void()> init = {},
                    std::optional<Environment::Ads::PlaceInterstitial> place = std::nullopt);

    ILanguageDialog* LanguageDialog() const { return _languageDialog; }
    ISimpleDialog* SimpleDialog() const { return _simpleDialog; }
    ISettingsDialog* SettingsDialog() const { return _settingsDialog; }
    ISimpleCompleteLevelDialog* SimpleCompleteLevelDialog() const { return _simpleCompleteLevelDialog; }
    IDailyCompleteLevelDialog* DailyCompleteLevelDialog() const { return _dailyCompleteLevelDialog; }
    IConfirmDialog* ConfirmDialog() const { return _confirmDialog; }
    IRateUsDialog* RateUsDialog() const { return _rateUsDialog; }
    IGettingGiftDialog* GettingGiftDialog() const { return _gettingGiftDialog; }

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    void HideBanner();

    Tindrel::GameSystem::DialogsController* _controller = nullptr;
    ILanguageDialog* _languageDialog = nullptr;
    ISimpleDialog* _simpleDialog = nullptr;
    ISettingsDialog* _settingsDialog = nullptr;
    ISimpleCompleteLevelDialog* _simpleCompleteLevelDialog = nullptr;
    IDailyCompleteLevelDialog* _dailyCompleteLevelDialog = nullptr;
    IConfirmDialog* _confirmDialog = nullptr;
    IRateUsDialog* _rateUsDialog = nullptr;
    IGettingGiftDialog* _gettingGiftDialog = nullptr;
};

}  // namespace Lantrove::GameSystem
