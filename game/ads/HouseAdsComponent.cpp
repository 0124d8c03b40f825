/*
 * Shows the local ad network's ads by switching prepared scene objects on and off, and reports the
 * outcome back to the network. PresentFullScreen stores the ad's id and start time, Update moves
 * its countdown on each frame, and Finish hides the card and tells the network whether it was
 * earned. A nonzero _ad means a card is up, and the key, click and frame code all test it first.
 * The banner runs beside this with no id or timer of its own. Parts may be null, so each use
 * checks them.
 */
#include "game/ads/HouseAdsComponent.hpp"

#include "framework/ads/BaseAdvertisingComponent.hpp"
#include "game/data/PlayerData.hpp"
#include "game/data/Storage.hpp"
#include "game/theme/LocaleText.hpp"
#include "platform/core/DateTime.hpp"
#include "platform/di/Injector.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/Canvas.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/engine/Time.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace Lantrove::Environment::Ads {

using ::Platform::Services::AdFormat;

namespace {

constexpr std::array<const char*, 8> LanguageCodes{"ru", "en", "fr", "it", "es", "pt", "pl", "de"};
constexpr int TipCount = 3;
// A tip's title key: the banner tells the game's own tips from its advertisements by it.
constexpr const char* TipTitleKey = "HOUSE_AD.TIP_TITLE";

}  // namespace

void HouseAdsComponent::Construct(::Platform::DI::Injector& in) {
    // May stay null when no local network is bound; the uses below test for it.
    _network = in.TryGet<::Platform::Services::LocalAdNetwork>();
}

void HouseAdsComponent::FirstInitialisation() {
    if (parts.card != nullptr) {
        parts.card->SetActive(false);
    }
    if (parts.banner != nullptr) {
        parts.banner->SetActive(false);
    }
    if (_network != nullptr) {
        // Registered after the parts are hidden, so an ad presented from here on is not hidden
        // again by this method.
        _network->SetPresenter(this);
    }
    // The hook's lambda holds this object, so the id is kept for OnDestroy to remove it.
    _keysHook = App().AddFrameHook(
            ::Platform::Engine::FramePhase::BeforeUpdate, [this](const ::Platform::Engine::Time&) { OnKeys(); },
            ::Platform::Engine::Application::HookPlace::First);
}

void HouseAdsComponent::OnKeys() {
    if (_ad == 0 || parts.card == nullptr || !parts.card->ActiveSelf()) {
        return;
    }
    auto& input = App().GetInput();
    // Escape is read before UseAll takes the frame's input away from every later reader, this
    // method included. A rewarded card can be left this way at once, an interstitial only after
    // its countdown has shown the close button.
    const bool back = input.GetKeyDown(::Platform::Engine::Key::Escape);
    input.UseAll();
    if (back && parts.close != nullptr && parts.close->ActiveSelf()) {
        OnCloseClick();
    }
}

void HouseAdsComponent::OnDestroy() {
    if (_keysHook != 0) {
        App().RemoveFrameHook(_keysHook);
        _keysHook = 0;
    }
    // The network holds a plain pointer to this presenter, so it has to be cleared before the
    // object goes.
    if (_network != nullptr) {
        _network->SetPresenter(nullptr);
    }
}

HouseAdsComponent::Content HouseAdsComponent::ContentFor(int creative) const {
    // The remainder by 3 picks the kind and the quotient picks the item within it, so successive
    // creatives rotate through both. Negative numbers count as 0.
    const int c = std::max(creative, 0);
    auto* storage = Env() != nullptr ? Env()->Storage() : nullptr;
    int kind = c % 3;
    // Today's puzzle is advertised only while it waits: once it is solved a tip comes instead.
    if (kind == 0 && storage != nullptr && storage->Player().CalendarProgress().IsTodayCompleted()) {
        kind = 2;
    }
    switch (kind) {
        case 0: {
            const int day = storage != nullptr ? ::Platform::Core::DateTime(storage->Player().NowTicks()).Day() : 1;
            return {"HOUSE_AD.DAILY_TITLE", {}, "HOUSE_AD.DAILY_TEXT", {std::to_string(day)}, "art/ui/star.svg"};
        }
        case 1: {
            const std::string own = storage != nullptr ? storage->Player().Lang() : "en";
            std::vector<std::string> others;
            // The player's own language is left out. At most one code can match, so the list is
            // never empty and the remainder below is valid. For an English player creative 7 is
            // kind 1 with 7 / 3 = 2, which picks "it" from ru, fr, it, es, pt, pl, de.
            for (const char* code : LanguageCodes) {
                if (own != code) {
                    others.emplace_back(code);
                }
            }
            const std::string& code = others[static_cast<std::size_t>(c / 3) % others.size()];
            // The language's own name, as the language list shows it.
            const std::string name =
                    storage != nullptr && storage->HasPreset() ? storage->Preset().Locale("LANGUAGES." + code) : code;
            return {"HOUSE_AD.LANGUAGE_TITLE", {name}, "HOUSE_AD.LANGUAGE_TEXT", {name}, "art/ui/language.svg"};
        }
        default:
            // Creative 8 gives tip 8 / 3 = 2, and creative 11 wraps round to tip 0. A solved daily
            // puzzle lands here with its own quotient, so creative 3 shows tip 1.
            return {TipTitleKey,
                    {},
                    "HOUSE_AD.TIPS[" + std::to_string((c / 3) % TipCount) + "]",
                    {},
                    "art/ui/hint.svg"};
    }
}

void HouseAdsComponent::PresentFullScreen(int ad, AdFormat format, int creative) {
    if (parts.card == nullptr) {
        // Nothing to draw it with: the ad ends at once, unpaid.
        if (_network != nullptr) {
            _network->Close(ad, false);
        }
        return;
    }
    _ad = ad;
    _format = format;
    // Unscaled time keeps the countdown running whatever the game's time scale is.
    _startedAt = GetTime().unscaledTime;
    // No countdown shows -1, so the Update call at the end writes the first text at once and the
    // card never appears with the previous ad's number.
    _lastCountdown = -1;
    const Content content = ContentFor(creative);
    if (parts.title != nullptr) {
        parts.title->Set(content.titleKey, content.titleArgs);
    }
    if (parts.body != nullptr) {
        parts.body->Set(content.bodyKey, content.bodyArgs);
    }
    const bool rewarded = format == AdFormat::Rewarded;
    if (parts.progress != nullptr) {
        parts.progress->SetActive(rewarded);
    }
    if (parts.icon != nullptr) {
        parts.icon->SetSprite(content.icon);
    }
    SetProgress(0);
    // Closing a rewarded card early is the player's choice (and pays nothing); an
    // interstitial's close comes after the countdown.
    if (parts.close != nullptr) {
        parts.close->SetActive(rewarded);
    }
    parts.card->SetActive(true);
    FitPanel();
    Update();
}

void HouseAdsComponent::Update() {
    if (_ad == 0) {
        return;
    }
    const double elapsed = GetTime().unscaledTime - _startedAt;
    if (_format == AdFormat::Rewarded) {
        const float share = static_cast<float>(std::clamp(elapsed / RewardSeconds, 0.0, 1.0));
        SetProgress(share);
        // Rounded up, so the text counts whole seconds still to wait: at 2.3 seconds the bar
        // stands at 0.46 and the text says 3. The text is set only when this number changes.
        const int left = static_cast<int>(std::ceil(RewardSeconds - elapsed));
        if (elapsed >= RewardSeconds) {
            if (_lastCountdown != 0 && parts.countdown != nullptr) {
                parts.countdown->Set("HOUSE_AD.REWARD_EARNED", std::nullopt);
            }
            _lastCountdown = 0;
            // The card stays 0.6 seconds past the end so the earned text can be read, then closes
            // itself as paid.
            if (elapsed >= RewardSeconds + RewardedCloseAfterEndSeconds) {
                Finish(true);
            }
        } else if (left != _lastCountdown && parts.countdown != nullptr) {
            _lastCountdown = left;
            parts.countdown->Set("HOUSE_AD.REWARD_IN", std::vector<std::string>{std::to_string(left)});
        }
        return;
    }
    // An interstitial never closes itself: at 0 the close button appears, once, and the card waits
    // for a press or the back key.
    const int left = static_cast<int>(std::ceil(CloseAfterSeconds - elapsed));
    if (left <= 0) {
        if (_lastCountdown != 0) {
            _lastCountdown = 0;
            if (parts.countdown != nullptr) {
                parts.countdown->Set("HOUSE_AD.CLOSE_NOW", std::nullopt);
            }
            if (parts.close != nullptr) {
                parts.close->SetActive(true);
            }
        }
    } else if (left != _lastCountdown && parts.countdown != nullptr) {
        _lastCountdown = left;
        parts.countdown->Set("HOUSE_AD.CLOSE_IN", std::vector<std::string>{std::to_string(left)});
    }
}

void HouseAdsComponent::Finish(bool rewarded) {
    // The id is cleared and the card hidden before the network is told, so if Close leads straight
    // to another ad, that ad's id and card are not wiped here.
    const int ad = _ad;
    _ad = 0;
    if (parts.card != nullptr) {
        parts.card->SetActive(false);
    }
    if (_network != nullptr && ad != 0) {
        _network->Close(ad, rewarded);
    }
}

void HouseAdsComponent::OnCardClick() {
    if (_ad != 0 && _network != nullptr) {
        _network->Click(_ad);
    }
}

void HouseAdsComponent::OnCloseClick() {
    if (_ad == 0) {
        return;
    }
    // A rewarded card closed before its end pays nothing.
    const bool played = _format == AdFormat::Rewarded && GetTime().unscaledTime - _startedAt >= RewardSeconds;
    Finish(played);
}

void HouseAdsComponent::OnBannerClick() {
    if (_network != nullptr) {
        _network->ClickBanner();
    }
}

void HouseAdsComponent::LayoutBanner() {
    if (parts.banner == nullptr) {
        return;
    }
    // The canvas's width in canvas units: the strip never overflows it.
    const auto* canvasRect = parts.banner->Parent() != nullptr ? &parts.banner->Parent()->Transform() : nullptr;
    const float available = canvasRect != nullptr ? canvasRect->LocalRect().width : BannerWidthPoints * PointUnits;
    // Full size is 960 x 150 canvas units. A narrower canvas shrinks both sides alike, so 720
    // units give 720 x 112.5. The floor of 1 keeps the size positive when the canvas has no width
    // yet.
    const float width = std::min(BannerWidthPoints * PointUnits, std::max(available, 1.0f));
    const float height = BannerHeightPoints * PointUnits * (width / (BannerWidthPoints * PointUnits));
    parts.banner->Transform().SetSizeDelta({width, height});
}

void HouseAdsComponent::FitPanel() {
    if (parts.panel == nullptr || parts.card == nullptr) {
        return;
    }
    const auto view = parts.card->Transform().LocalRect();
    const auto size = parts.panel->Transform().SizeDelta();
    if (size.x <= 0 || size.y <= 0) {
        return;
    }
    // Only ever shrinks, keeping the panel within 94% of the card. A 900 x 1200 panel on a 1080 x
    // 1000 view gets min(1, 1.128, 0.783), so the height decides.
    const float scale = std::min({1.0f, 0.94f * view.width / size.x, 0.94f * view.height / size.y});
    parts.panel->Transform().SetLocalScale({scale, scale, 1});
}

void HouseAdsComponent::SetProgress(float share) {
    if (parts.progressFill != nullptr) {
        auto& rect = parts.progressFill->Object().Transform();
        rect.SetAnchorMax({share, rect.AnchorMax().y});
    }
}

void HouseAdsComponent::PresentBanner(bool visible, int creative) {
    _bannerVisible = visible;
    if (parts.banner == nullptr) {
        return;
    }
    if (visible) {
        // Sizes the strip first, because its height is reported at the end of this method.
        LayoutBanner();
        const Content content = ContentFor(creative);
        // The game's own tips are no advertisement: they go without the ad tag.
        const bool tip = content.titleKey == TipTitleKey;
        if (parts.bannerTag != nullptr) {
            parts.bannerTag->SetActive(!tip);
        }
        if (parts.bannerText != nullptr) {
            const float margin = parts.bannerTextMargin;
            const float left = !tip && parts.bannerTag != nullptr ? parts.bannerTextLeftWithTag : margin;
            auto& rect = parts.bannerText->Object().Transform();
            // Insets the text by left on one side and margin on the other, given stretched anchors
            // and a centred pivot. With left 100 and margin 20 it becomes 120 narrower and moves
            // 40 to the right; a tip has equal insets and does not move.
            rect.SetAnchoredPosition({(left - margin) * 0.5f, 0});
            rect.SetSizeDelta({-(left + margin), -margin});
            // The strip has room for one line: the card's title, or a tip's text.
            if (tip) {
                parts.bannerText->Set(content.bodyKey, content.bodyArgs);
            } else {
                parts.bannerText->Set(content.titleKey, content.titleArgs);
            }
        }
    }
    parts.banner->SetActive(visible);
    if (Env() != nullptr && Env()->Advertising() != nullptr) {
        // The height is in canvas units, after any shrinking; 0 gives the room back when the strip
        // is hidden.
        Env()->Advertising()->SetBannerArea(visible ? parts.banner->Transform().SizeDelta().y : 0.0f);
    }
}

void HouseAdClickComponent::OnPointerClick(::Platform::Engine::PointerEventData& /*e*/) {
    // No null check on _ads is needed, as the constructor takes a reference.
    switch (_target) {
        case Target::Card:
            return _ads->OnCardClick();
        case Target::Close:
            return _ads->OnCloseClick();
        case Target::Banner:
            return _ads->OnBannerClick();
    }
}

}  // namespace Lantrove::Environment::Ads
