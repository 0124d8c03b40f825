#pragma once
// Draws what the local ad network shows, above every screen and dialog: the interstitial as a
// full-screen card whose close button appears after a countdown, the rewarded video as a card
// with a progress bar that pays out only when it runs to its end (closing earlier pays nothing),
// and the banner as a 320 x 50-point strip at the bottom (a point is 3 canvas units, so the strip
// looks as it would on a 360-point-wide phone; never wider than the window). A press on a card
// or on the strip is the ad's click.
//
// The cards show the game's own content, picked by the ad's creative number: today's daily
// puzzle, a language of the game, or a tip; in the palette's colours and the player's language.
// The banner's height is told to the advertising component, so the game screen leaves room.
//
// While a card is up the keyboard is its own: no key reaches the screen or dialog under it,
// and the back key closes the card once its close button shows.
#include "game/core/BaseGameComponent.hpp"
#include "platform/engine/PointerEvents.hpp"
#include "platform/services/LocalAdNetwork.hpp"

#include <optional>
#include <string>
#include <vector>

namespace Platform::Engine {
class GameObject;
class Image;
}  // namespace Platform::Engine
namespace Lantrove::Localization {
class LocaleText;
}

namespace Lantrove::Environment::Ads {

class HouseAdsComponent final : public BaseGameComponent, public ::Platform::Services::IHouseAdPresenter {
public:
    static constexpr float CloseAfterSeconds = 3.0f;
    static constexpr float RewardSeconds = 5.0f;
    static constexpr float RewardedCloseAfterEndSeconds = 0.6f;
    static constexpr float PointUnits = 3.0f;
    static constexpr float BannerWidthPoints = 320, BannerHeightPoints = 50;

    // The parts, set by the builder.
    struct Parts {
        ::Platform::Engine::GameObject* card = nullptr;
        ::Platform::Engine::GameObject* panel = nullptr;  // scaled down to fit a short window
        Localization::LocaleText* title = nullptr;
        Localization::LocaleText* body = nullptr;
        Localization::LocaleText* countdown = nullptr;
        ::Platform::Engine::GameObject* progress = nullptr;
        ::Platform::Engine::Image* progressFill = nullptr;  // spans its share of the track by its anchors
        ::Platform::Engine::Image* icon = nullptr;          // the picture of what the card is about
        ::Platform::Engine::GameObject* close = nullptr;
        ::Platform::Engine::GameObject* banner = nullptr;
        Localization::LocaleText* bannerText = nullptr;
        ::Platform::Engine::GameObject* bannerTag = nullptr;  // the "Ad" tag, hidden for the game's tips
        // Where the banner's text starts beside the tag, and its margin at the strip's ends: a
        // tip without the tag is centred on the whole strip.
        float bannerTextLeftWithTag = 0;
        float bannerTextMargin = 0;
    } parts;

    void PresentFullScreen(int ad, ::Platform::Services::AdFormat format, int creative) override;
    void PresentBanner(bool visible, int creative) override;

    // From the parts' click handlers.
    void OnCardClick();
    void OnCloseClick();
    void OnBannerClick();

    int ShowingAd() const { return _ad; }

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void FirstInitialisation() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Content {
        std::string titleKey;
        std::vector<std::string> titleArgs;
        std::string bodyKey;
        std::vector<std::string> bodyArgs;
        std::string icon;
    };
    Content ContentFor(int creative) const;
    void Finish(bool rewarded);
    void LayoutBanner();
    void FitPanel();
    void SetProgress(float share);
    // Before every other reader of the frame: a card owns the keyboard while it is up.
    void OnKeys();

    ::Platform::Services::LocalAdNetwork* _network = nullptr;
    int _ad = 0;
    ::Platform::Services::AdFormat _format = ::Platform::Services::AdFormat::Interstitial;
    double _startedAt = 0;
    bool _bannerVisible = false;
    int _lastCountdown = -1;
    int _keysHook = 0;  // the application's frame hook id, 0 when none
};

// Forwards a press on its object to the house ads.
class HouseAdClickComponent final : public Tindrel::Components::BaseTindrelComponent,
                                    public ::Platform::Engine::IPointerClickHandler {
public:
    enum class Target { Card, Close, Banner };
    HouseAdClickComponent(HouseAdsComponent& ads, Target target) : _ads(&ads), _target(target) {}
    void OnPointerClick(::Platform::Engine::PointerEventData& e) override;

private:
    HouseAdsComponent* _ads;  // an ancestor: lives as long as this component
    Target _target;
};

}  // namespace Lantrove::Environment::Ads
