/*
 * Assembles two groups of ad objects in code: a hidden splash cover, and the card and banner that
 * HouseAdsComponent drives. Two small helpers give shapes and texts their palette colour and, for
 * texts, a locale key. The builder stores pointers to the finished objects in the component's
 * parts, and the component later fills in texts, progress and visibility through them. Presses
 * come back through HouseAdClickComponent, which is added with a target to the card, the close
 * button and the banner.
 */
#include "game/ads/HouseAdsBuilder.hpp"

#include "framework/ads/splash/AdsSplashController.hpp"
#include "framework/ads/splash/ContainerAdsSplashComponent.hpp"
#include "game/ads/HouseAdsComponent.hpp"
#include "game/theme/ImageSetColorFromPaletteComponent.hpp"
#include "game/theme/LocaleText.hpp"
#include "game/theme/TextSetColorFromPaletteComponent.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Text.hpp"

namespace Lantrove::Environment::Ads {

using namespace ::Platform::Engine;
using Theme::ColorPaletteType;

namespace {

// The colour comes from a palette component instead of being set on the image. The raycast flag
// decides whether the shape catches presses or lets them through to what lies behind it.
Image& Panel(GameObject& object, ColorPaletteType color, bool raycast) {
    auto& image = object.AddComponent<Image>();
    image.SetRaycastTarget(raycast);
    object.AddComponent<Theme::ImageSetColorFromPaletteComponent>(color);
    return image;
}

// Returns the LocaleText so that the caller can keep it and change its key later. The text ignores
// raycasts, leaving presses to the shape behind it.
Localization::LocaleText& Label(GameObject& parent, const char* name, Vector2 position, Vector2 size, float fontSize,
                                ColorPaletteType color, const std::string& key, bool bold = false) {
    GameObject& object = parent.AddChild(name);
    object.Transform().SetAnchoredPosition(position);
    object.Transform().SetSizeDelta(size);
    auto& text = object.AddComponent<Text>();
    text.SetFontSize(fontSize);
    text.SetBold(bold);
    // Text that does not fit may shrink to 40% of its size: a 72 label goes down to 28.8 at the
    // least.
    text.SetBestFit(true, fontSize * 0.4f);
    text.SetWordWrap(true);
    text.SetRaycastTarget(false);
    text.SetHorizontalAlignment(Text::HorizontalAlignment::Center);
    text.SetVerticalAlignment(Text::VerticalAlignment::Middle);
    object.AddComponent<Theme::TextSetColorFromPaletteComponent>(color);
    return object.AddComponent<Localization::LocaleText>(key);
}

}  // namespace

void BuildAdsSplash(GameObject& canvas, Scene& scene) {
    GameObject& splash = canvas.AddChild("AdsSplash");
    splash.Transform().Stretch();
    splash.AddComponent<CanvasGroup>();
    // It covers everything while it shows: no press reaches what is below.
    Panel(splash, ColorPaletteType::ChangeBackground, true);
    auto& container = splash.AddComponent<Tindrel::GameSystem::AdsSplash::ContainerAdsSplashComponent>();
    Localization::LocaleText& label =
            Label(splash, "Label", {0, 0}, {900, 160}, 72, ColorPaletteType::AccentElement, "ADS.BREAK", true);
    container.label = &label.Object();
    // Built hidden. The controller is given the container only if the scene has one at this path;
    // otherwise the panel simply stays inactive.
    splash.SetActive(false);
    if (GameObject* environment = scene.Find("Environment/AdsSplash")) {
        if (auto* controller = environment->GetComponent<Tindrel::GameSystem::AdsSplash::AdsSplashController>()) {
            controller->container = &container;
        }
    }
}

void BuildHouseAds(GameObject& canvas) {
    GameObject& root = canvas.AddChild("HouseAds");
    root.Transform().Stretch();
    // The component sits on the root, not on the card, so hiding the card leaves the component's
    // own object active.
    auto& ads = root.AddComponent<HouseAdsComponent>();
    auto& p = ads.parts;

    GameObject& card = root.AddChild("Card");
    card.Transform().Stretch();
    // Opaque: a full-screen ad hides the game.
    Panel(card, ColorPaletteType::ChangeBackground, true);
    card.AddComponent<HouseAdClickComponent>(ads, HouseAdClickComponent::Target::Card);
    p.card = &card;

    GameObject& panel = card.AddChild("Panel");
    // HouseAdsComponent::FitPanel reads this size delta as the panel's real size. That holds only
    // while the panel's two anchors coincide; stretched anchors would turn it into a difference
    // from the parent's size.
    panel.Transform().SetSizeDelta({860, 1100});
    // The panel catches no presses, so one that lands on it goes through to the card and counts as
    // a click on the ad.
    Panel(panel, ColorPaletteType::SimpleBackground, false);
    p.panel = &panel;

    GameObject& strip = panel.AddChild("Header");
    // Anchored along the panel's whole top edge with the pivot on that edge: a width delta of 0
    // means the full 860, and the 120 of height hangs downwards.
    strip.Transform().SetAnchors({0, 1}, {1, 1});
    strip.Transform().SetPivot({0.5f, 1});
    strip.Transform().SetSizeDelta({0, 120});
    Panel(strip, ColorPaletteType::Accent, false);
    // Moving the anchor to the strip's top centre makes the -60 an offset from the top edge, which
    // is the middle of the 120-high strip.
    Label(strip, "Sponsored", {0, -60}, {700, 90}, 52, ColorPaletteType::AccentElement, "HOUSE_AD.SPONSORED", true)
            .Object()
            .Transform()
            .SetAnchors({0.5f, 1}, {0.5f, 1});

    // The keys given to the title, body and countdown are only starting values; presenting an ad
    // replaces them.
    p.title = &Label(panel, "Title", {0, 260}, {760, 180}, 96, ColorPaletteType::PrimaryElement, "HOUSE_AD.TIP_TITLE",
                     true);
    p.body = &Label(panel, "Body", {0, 0}, {740, 320}, 60, ColorPaletteType::SecondaryElement, "HOUSE_AD.TIPS[0]");

    GameObject& progress = panel.AddChild("Progress");
    progress.Transform().SetAnchoredPosition({0, -260});
    progress.Transform().SetSizeDelta({700, 36});
    Panel(progress, ColorPaletteType::Divider, false);
    GameObject& fill = progress.AddChild("Fill");
    fill.Transform().Stretch();
    Image& fillImage = Panel(fill, ColorPaletteType::Positive, false);
    // A filled image draws only a share of its width: a fill amount of 0.5 shows 350 of the bar's
    // 700 units.
    fillImage.SetType(Image::Type::Filled);
    fillImage.SetFillMethod(Image::FillMethod::Horizontal);
    fillImage.SetFillAmount(0);
    p.progress = &progress;
    p.progressFill = &fillImage;

    p.countdown = &Label(panel, "Countdown", {0, -380}, {700, 90}, 54, ColorPaletteType::SecondaryElement,
                         "HOUSE_AD.CLOSE_IN");

    GameObject& close = panel.AddChild("Close");
    close.Transform().SetAnchors({1, 1}, {1, 1});
    // Measured from the panel's top right corner. With a centred pivot the 110-unit button spans
    // 135 to 245 below the top, clear of the 120-high header, and ends 15 short of the side.
    close.Transform().SetAnchoredPosition({-70, -190});
    close.Transform().SetSizeDelta({110, 110});
    Panel(close, ColorPaletteType::SecondAccent, true);
    close.AddComponent<HouseAdClickComponent>(ads, HouseAdClickComponent::Target::Close);
    GameObject& cross = close.AddChild("Label");
    cross.Transform().Stretch();
    auto& crossText = cross.AddComponent<Text>();
    // A fixed sign that needs no translation, so it is built by hand instead of through Label,
    // which would attach a locale key.
    crossText.SetText("\u00d7");
    crossText.SetFontSize(90);
    crossText.SetRaycastTarget(false);
    crossText.SetHorizontalAlignment(Text::HorizontalAlignment::Center);
    crossText.SetVerticalAlignment(Text::VerticalAlignment::Middle);
    cross.AddComponent<Theme::TextSetColorFromPaletteComponent>(ColorPaletteType::SecondAccentElement);
    p.close = &close;

    GameObject& banner = root.AddChild("Banner");
    banner.Transform().SetAnchors({0.5f, 0}, {0.5f, 0});
    banner.Transform().SetPivot({0.5f, 0});
    // The full size, in points turned into canvas units; LayoutBanner narrows it on a smaller
    // canvas. With the pivot on the bottom edge, the strip stays on the canvas's lower edge
    // whatever its height.
    banner.Transform().SetSizeDelta({HouseAdsComponent::BannerWidthPoints * HouseAdsComponent::PointUnits,
                                     HouseAdsComponent::BannerHeightPoints * HouseAdsComponent::PointUnits});
    Panel(banner, ColorPaletteType::Accent, true);
    banner.AddComponent<HouseAdClickComponent>(ads, HouseAdClickComponent::Target::Banner);
    GameObject& tag = banner.AddChild("Tag");
    tag.Transform().SetAnchors({0, 1}, {0, 1});
    tag.Transform().SetPivot({0, 1});
    tag.Transform().SetSizeDelta({60, 40});
    Panel(tag, ColorPaletteType::AccentElement, false);
    Label(tag, "Text", {0, 0}, {60, 40}, 28, ColorPaletteType::Accent, "HOUSE_AD.TAG", true);
    auto& bannerText =
            Label(banner, "Text", {0, 0}, {820, 110}, 48, ColorPaletteType::AccentElement, "HOUSE_AD.TIPS[0]");
    // Once stretched, the size delta is a margin and replaces the 820 x 110 passed above: 70 units
    // are left free on each side, which clears the 60-wide tag, and 15 above and below.
    bannerText.Object().Transform().Stretch();
    bannerText.Object().Transform().SetSizeDelta({-140, -30});
    p.banner = &banner;
    p.bannerText = &bannerText;
}

}  // namespace Lantrove::Environment::Ads
