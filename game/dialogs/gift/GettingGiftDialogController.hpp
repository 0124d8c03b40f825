#pragma once
// The gift dialog, opened from the pack completion dialog's gift icon when the gift meter is
// full. The gift box flies to the centre; a tap anywhere opens it (once): the gift meter
// restarts with a fresh target, a random number of letters of the language's alphabet springs
// out and flies into the dialog's own extra meter, and every time the meter fills it turns into
// a hint, shown flying into the hint panel. When no more hints come and nothing moves, the
// dialog closes. The back key does not close it.
#include "game/system/BaseDialogController.hpp"
#include "game/system/IGettingGiftDialog.hpp"
#include "platform/engine/PointerEvents.hpp"

#include <cstdint>
#include <string>

namespace Lantrove::GameSystem::Screens::Game::Components::Extra {
class ExtraBadgeContainerComponent;
}

namespace Lantrove::GameSystem::Dialogs::Gift {

class GettingHintComponent;
class GiftGettingGiftComponent;
class LettersSpawnerGettingGiftComponent;

class GettingGiftDialogController final : public BaseDialogController,
                                          public IGettingGiftDialog,
                                          public ::Platform::Engine::IPointerClickHandler {
public:
    static constexpr float OpenDuration = 0.5f;
    static constexpr float HintDuration = 0.5f;

    Tindrel::GameSystem::IDialogController& Dialog() override { return *this; }
    Tindrel::GameSystem::IDialogController& Init(const ::Platform::Engine::RectTransform* from) override;
    bool SimpleDialog() const override { return false; }

    // A tap anywhere on the dialog (what the shade passes on, too) opens the gift.
    void OnPointerClick(::Platform::Engine::PointerEventData& e) override;
    void OpenGift();
    // Turns a full meter into a hint (again, while it stays full); closes the dialog when the
    // meter is below its maximum and nothing of the dialog moves any more.
    void CheckExtra();

    bool Activated() const { return _activated; }
    // The size of the last gift opened.
    std::int32_t LastSize() const { return _lastSize; }

    std::string openGiftSound;  // scene setting

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void ModifyAnimationShow(::Platform::Tween::Sequence& seq) override;
    void ModifyAnimationHide(::Platform::Tween::Sequence& seq) override;

private:
    void HideWhenStill();

    Screens::Game::Components::Extra::ExtraBadgeContainerComponent* _extra = nullptr;
    GettingHintComponent* _hint = nullptr;
    GiftGettingGiftComponent* _gift = nullptr;
    LettersSpawnerGettingGiftComponent* _spawner = nullptr;
    bool _activated = false;
    std::int32_t _lastSize = 0;
};

}  // namespace Lantrove::GameSystem::Dialogs::Gift
