#pragma once
// The pack completion dialog. Opened after a pack level is completed (the player record already
// holds the result), it plays one scripted sequence: the badge drops in, the title pops, the
// pack badge takes its step (and turns into the next pack's when the pack is finished), the gift
// meter advances and, when full, opens the gift dialog; otherwise an interstitial may play; the
// buttons rise, and a video bonus may be offered. It has no hide animation: the buttons switch
// screens, which closes every dialog at once. The back key does not close it.
#include "game/dialogs/complete/SimpleCompleteLevelData.hpp"
#include "game/system/BaseDialogController.hpp"
#include "game/system/ISimpleCompleteLevelDialog.hpp"

#include <vector>

namespace Platform::Engine {
class CanvasGroup;
}
namespace Tindrel::GameSystem {
class IAdsSplashController;
}

namespace Lantrove::GameSystem::Dialogs::CompleteLevel {

class BadgeContainerPackCompleteLevelComponent;
class ButtonContainerPackCompleteLevelComponent;
class GiftContainerCompleteLevelComponent;
class VideoBonusCompleteLevelComponent;

class SimpleCompleteLevelDialogController final : public BaseDialogController, public ISimpleCompleteLevelDialog {
public:
    static constexpr float StepDuration = 0.5f;

    Tindrel::GameSystem::IDialogController& Dialog() override { return *this; }
    Tindrel::GameSystem::IDialogController& Init(std::int32_t packId, std::int32_t level, bool withGift) override;
    bool SimpleDialog() const override { return false; }

    const SimpleCompleteLevelData& Data() const { return _data; }
    // Whether the sequence being played offers the video bonus (decided when it was built).
    bool OffersVideoBonus() const { return _offersVideoBonus; }

    // Scene parts.
    ::Platform::Engine::CanvasGroup* background = nullptr;
    ::Platform::Engine::RectTransform* title = nullptr;
    BadgeContainerPackCompleteLevelComponent* badge = nullptr;
    GiftContainerCompleteLevelComponent* gift = nullptr;
    ButtonContainerPackCompleteLevelComponent* buttons = nullptr;
    VideoBonusCompleteLevelComponent* videoBonus = nullptr;
    // The cross-promotion seam: an empty container the online services fill; shown with the
    // buttons.
    ::Platform::Engine::CanvasGroup* crossPromo = nullptr;
    // Scene setting: parts below the gift meter (besides the buttons, which rise by their own
    // setting) that rise by `liftWithoutGift` when the level shows no gift meter.
    std::vector<::Platform::Engine::RectTransform*> belowGift;
    float liftWithoutGift = 0;

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void Reinitialise() override;
    void ModifyAnimationShow(::Platform::Tween::Sequence& seq) override;

private:
    bool VideoBonusDue() const;

    Tindrel::GameSystem::IAdsSplashController* _adsSplash = nullptr;
    SimpleCompleteLevelData _data;
    bool _offersVideoBonus = false;
    std::vector<::Platform::Engine::Vector3> _belowGiftRest;  // their places built in the scene
};

}  // namespace Lantrove::GameSystem::Dialogs::CompleteLevel
