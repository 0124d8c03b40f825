#pragma once
// The number on the hint button. It counts in two stages: the raw stage follows every hint
// granted or spent the moment the game decides it, the prepared stage is what the number shows
// and catches up at the low point of each punch. A hint can be taken only while both stages
// are above 0, so a hint already on its way out cannot be taken twice. With no hints it offers
// a rewarded video ("Ad") when the scene allows it, the player is marked as a person and a
// video is loaded; otherwise it shows "0", never a negative number.
#include "game/core/BaseGameComponent.hpp"
#include "game/data/PreparingValue.hpp"
#include "platform/tween/Tween.hpp"

#include <cstdint>
#include <functional>
#include <string>

namespace Platform::Engine {
class Text;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Lantrove::Theme {
class TextSetColorFromPaletteComponent;
struct PaletteWave;
}  // namespace Lantrove::Theme
namespace Tindrel::Animations {
template <class TWave>
class WaveSpawnerComponent;
}

namespace Lantrove::GameSystem::Screens::Game::Components::Buttons::Hint {

class CountHintsComponent final : public BaseGameComponent {
public:
    using WaveSpawner = Tindrel::Animations::WaveSpawnerComponent<Theme::PaletteWave>;

    // What the empty counter shows when it offers a video.
    static constexpr const char* AdText = "Ad";

    bool HasHints() const;
    bool CanShowAd() const;
    void UpdateText();

    // Adds `add` to the raw stage now; the answer adds it to the prepared stage and updates the
    // text when it runs.
    std::function<void()> AddHints(std::int32_t add);
    // 0.9 in 0.2 d (then `action` runs), 1.05 in 0.4 d, back to 1 in 0.4 d.
    ::Platform::Tween::Sequence AnimationPunch(float d, std::function<void()> action);
    // One hint granted: stored and saved at once; the number punches up with a wave.
    ::Platform::Tween::Sequence AnimationAddHint(float d);
    // One hint spent: taken off the store and saved at once; the number punches down.
    ::Platform::Tween::Sequence AnimationSubHint(float d);
    // The stored count changed elsewhere (gift, video hint): the number catches up.
    void OnHintsUpdate();

    std::int32_t RawCount() const { return _countHints.RawValue(); }
    std::int32_t ShownCount() const { return _countHints.PreparedValue(); }
    const std::string& ShownText() const { return _shownText; }

    // Scene settings: whether the empty counter offers a rewarded video; the sound of a hint
    // arriving (an asset path, played at the punch's low point; empty: none).
    bool showAd = true;
    std::string addHintSound;

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void FirstInitialisation() override;
    void Reinitialise() override;

private:
    std::int32_t StoredHints() const;
    void SaveStoredHints(std::int32_t add);
    void CompleteOwnTweens();

    Theme::TextSetColorFromPaletteComponent* _text = nullptr;  // on the number's object (a child)
    ::Platform::Engine::Text* _label = nullptr;                // the same object's text
    WaveSpawner* _spawner = nullptr;                           // behind the number; optional
    ::Platform::Tween::TweenManager* _tweens = nullptr;        // the application's
    Lantrove::Data::PreparingValue<std::int32_t> _countHints{1};
    std::string _shownText;
};

}  // namespace Lantrove::GameSystem::Screens::Game::Components::Buttons::Hint
