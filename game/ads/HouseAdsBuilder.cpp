/*
 * Builds two hidden-or-shown layers of advertising interface as object trees in code: a plain
 * splash with one label, and a house ad made of a full-screen card and a bottom banner. The
 * splash's container is handed to a controller looked up in the scene, so that controller has to
 * exist before the splash is built. The house ad's builder keeps no state of its own: it stores
 * pointers to the pieces in its component's parts, and gives the clickable pieces a component that
 * names which target was pressed. Colours come from palette entries and wording from locale keys,
 * so the builders hold neither.
 */
#include "game/ads/HouseAdsBuilder.hpp"

#include "framework/ads/splash/AdsSplashController.hpp"
#include "framework/ads/splash/ContainerAdsSplashComponent.hpp"
#include "game/ads/HouseAdsComponent.hpp"
#include "game/theme/ImageSetColorFromPaletteComponent.hpp"
#include "game/theme/LocaleText.hpp"
#include "game/theme/TextSetColorFromPaletteComponent.hpp"
#include "game/theme/UiKit.hpp"
#include "framework/ui/GradientBackground.hpp"
#include "framework/ui/RoundedShape.hpp"
#include "framework/ui/ShapeStyle.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Text.hpp"

namespace Lantrove::Environment::Ads {

using namespace ::Platform::Engine;
using Theme::ColorPaletteType;

namespace {

// A flat rectangle of a palette colour, used for the splash; the house ad's panel comes from
// Kit::Panel instead. The flag decides whether the rectangle takes presses or lets them through.
Image& Panel(GameObject& object, ColorPaletteType color, bool raycast) {
    auto& image = object.AddComponent<Image>();
    image.SetRaycastTarget(raycast);
    object.AddComponent<Theme::ImageSetColorFromPaletteComponent>(color);
    return image;
}

// Returns the locale component rather than the Text beside it, so callers reach the Text through
// Object(). Best fit may shrink long wording to 0.4 of the given size: a 72 label goes no lower
// than 28.8. Labels take no presses, which leaves them to the object underneath.
Localization::LocaleText& Label(GameObject& parent, const char* name, Vector2 position, Vector2 size, float fontSize,
                                ColorPaletteType color, const std::string& key, bool bold = false) {
    GameObject& object = parent.AddChild(name);
    object.Transform().SetAnchoredPosition(position);
    object.Transform().SetSizeDelta(size);
    auto& text = object.AddComponent<Text>();
    text.SetFontSize(fontSize);
    text.SetBold(bold);
    text.SetBestFit(true, fontSize * 0.4f);
    text.SetWordWrap(true);
    text.SetRaycastTarget(false);
    text.SetHorizontalAlignment(Text::HorizontalAlignment::Center);
    text.SetVerticalAlignment(Text::VerticalAlignment::Middle);
    object.AddComponent<Theme::TextSetColorFromPaletteComponent>(color);
    return object.AddComponent<Localization::LocaleText>(key);
}

}  // namespace

// The container's label must be set before the controller receives the container, and the splash
// is left inactive until something activates it.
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
    splash.SetActive(false);
    // If the object or its controller is not found, the splash is still built but stays hidden and
    // linked to no controller.
    if (GameObject* environment = scene.Find("Environment/AdsSplash")) {
        if (auto* controller = environment->GetComponent<Tindrel::GameSystem::AdsSplash::AdsSplashController>()) {
            controller->container = &container;
        }
    }
}

void BuildHouseAds(GameObject& canvas) {
    namespace UI = Tindrel::UI;
    namespace Kit = Theme::Kit;
    constexpr Vector2 PanelSize{860, 1060};
    constexpr float Pad = UI::Space::XLarge;

    GameObject& root = canvas.AddChild("HouseAds");
    root.Transform().Stretch();
    auto& ads = root.AddComponent<HouseAdsComponent>();
    // A reference, so the assignments below fill the component's own parts. They are plain
    // addresses of objects and components created here, so a piece that is removed or replaced
    // needs its assignment changed too.
    auto& p = ads.parts;

    // Opaque: a full-screen ad hides the game behind the screens' own gradient. A press anywhere
    // on the card is the ad's click.
    GameObject& card = root.AddChild("Card");
    card.Transform().Stretch();
    // Fully transparent: it gives the card a surface to press without drawing anything. The
    // decorations inside switch their own raycast target off so that they do not take the press
    // from it.
    card.AddComponent<Image>().SetColor(Color{0, 0, 0, 0});
    card.AddComponent<HouseAdClickComponent>(ads, HouseAdClickComponent::Target::Card);
    p.card = &card;
    GameObject& backdrop = card.AddChild("Background");
    backdrop.Transform().Stretch();
    Kit::ScreenBackground(backdrop, {0.5f, 0.45f}, 0.5f).SetRaycastTarget(false);

    GameObject& panel = card.AddChild("Panel");
    panel.Transform().SetSizeDelta(PanelSize);
    Kit::Panel(panel).SetRaycastTarget(false);
    p.panel = &panel;

    // The "Advertisement" tag: a pill at the top of the panel.
    GameObject& strip = panel.AddChild("Header");
    // Positions count from the panel's centre with y upwards: 530 - 48 - 44 = 438, so the 88 high
    // pill ends 48 below the panel's top edge.
    strip.Transform().SetAnchoredPosition({0, PanelSize.y * 0.5f - Pad - 44});
    strip.Transform().SetSizeDelta({440, 88});
    Kit::Shape(strip, ColorPaletteType::Accent, UI::Radius::Full, false).SetRaycastTarget(false);
    Label(strip, "Sponsored", {0, 0}, {380, 64}, UI::FontSize::Caption + 4, ColorPaletteType::AccentElement,
          "HOUSE_AD.SPONSORED", true);

    // What the ad is about: a round badge with its picture, the title and the text.
    GameObject& badge = panel.AddChild("Badge");
    badge.Transform().SetAnchoredPosition({0, 230});
    badge.Transform().SetSizeDelta({220, 220});
    Kit::Shape(badge, ColorPaletteType::StarBackground, UI::Radius::Full, false).SetRaycastTarget(false);
    GameObject& icon = badge.AddChild("Icon");
    // The anchors span the middle half of the badge and the zero size delta adds nothing, so the
    // icon's box is 110 x 110 in a 220 badge and follows its size.
    icon.Transform().SetAnchors({0.25f, 0.25f}, {0.75f, 0.75f});
    icon.Transform().SetSizeDelta({0, 0});
    auto& iconImage = icon.AddComponent<Image>("art/ui/star.svg");
    iconImage.SetPreserveAspect(true);
    iconImage.SetRaycastTarget(false);
    icon.AddComponent<Theme::ImageSetColorFromPaletteComponent>(ColorPaletteType::StarElement);
    p.icon = &iconImage;

    p.title = &Label(panel, "Title", {0, 45}, {PanelSize.x - 2 * Pad, 130}, UI::FontSize::Heading,
                     ColorPaletteType::PrimaryElement, "HOUSE_AD.TIP_TITLE", true);
    // Label has just switched wrapping on, so this has to come after it. The Text is there because
    // Label added it to the same object.
    p.title->Object().GetComponent<Text>()->SetWordWrap(false);  // one line, smaller when it is long
    p.body = &Label(panel, "Body", {0, -130}, {PanelSize.x - 2 * Pad, 200}, UI::FontSize::Label,
                    ColorPaletteType::SecondaryElement, "HOUSE_AD.TIPS[0]");

    GameObject& progress = panel.AddChild("Progress");
    progress.Transform().SetAnchoredPosition({0, -285});
    progress.Transform().SetSizeDelta({640, 36});
    Kit::Shape(progress, ColorPaletteType::Divider, UI::Radius::Full, false).SetRaycastTarget(false);
    GameObject& fill = progress.AddChild("Fill");
    // Both anchors sit on the track's left side over its full height, so with a zero size delta
    // the fill starts with no width: an empty bar.
    fill.Transform().SetAnchors({0, 0}, {0, 1});
    fill.Transform().SetSizeDelta({0, 0});
    auto& fillShape = Kit::Shape(fill, ColorPaletteType::Positive, UI::Radius::Full, false);
    fillShape.SetRaycastTarget(false);
    p.progress = &progress;
    p.progressFill = &fillShape;

    // The mirror of the header: -530 + 48 + 45 = -437, so the 90 high line ends 48 above the
    // panel's bottom edge.
    p.countdown = &Label(panel, "Countdown", {0, -PanelSize.y * 0.5f + Pad + 45}, {PanelSize.x - 2 * Pad, 90},
                         UI::FontSize::Body + 4, ColorPaletteType::SecondaryElement, "HOUSE_AD.CLOSE_IN");

    // The close button in the panel's top right corner; its press overlay passes the click here.
    GameObject& close = Kit::IconButton(panel, "Close", UI::Size::SmallButtonHeight, "art/ui/close.svg",
                                        ColorPaletteType::SecondAccent, ColorPaletteType::SecondAccentElement);
    close.Transform().SetAnchors({1, 1}, {1, 1});
    // Measured from the panel's top right corner: -48 - 52 + 16 = -84 on both axes. The 16 moves
    // the button further into the corner than the panel's padding alone would.
    close.Transform().SetAnchoredPosition(
            {-Pad - UI::Size::SmallButtonHeight * 0.5f + 16, -Pad - UI::Size::SmallButtonHeight * 0.5f + 16});
    close.AddComponent<HouseAdClickComponent>(ads, HouseAdClickComponent::Target::Close);
    p.close = &close;

    // The banner: a raised strip of the accent with the "Ad" tag at its left.
    GameObject& banner = root.AddChild("Banner");
    // Anchor and pivot share the bottom centre, so the banner rests on the lower edge of the root
    // and grows upwards if its height changes.
    banner.Transform().SetAnchors({0.5f, 0}, {0.5f, 0});
    banner.Transform().SetPivot({0.5f, 0});
    banner.Transform().SetSizeDelta({HouseAdsComponent::BannerWidthPoints * HouseAdsComponent::PointUnits,
                                     HouseAdsComponent::BannerHeightPoints * HouseAdsComponent::PointUnits});
    Kit::Shape(banner, ColorPaletteType::Accent, UI::Radius::Medium, true);
    banner.AddComponent<HouseAdClickComponent>(ads, HouseAdClickComponent::Target::Banner);
    constexpr Vector2 TagSize{168, 60};
    GameObject& tag = banner.AddChild("Tag");
    tag.Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
    tag.Transform().SetPivot({0, 0.5f});
    tag.Transform().SetAnchoredPosition({UI::Space::Medium, 0});
    tag.Transform().SetSizeDelta(TagSize);
    Kit::Shape(tag, ColorPaletteType::AccentElement, UI::Radius::Full, false).SetRaycastTarget(false);
    Label(tag, "Text", {0, 0}, {TagSize.x - 24, TagSize.y - 12}, UI::FontSize::Body, ColorPaletteType::Accent,
          "HOUSE_AD.TAG", true);
    // Where the text begins beside the tag: 24 + 168 + 16 = 208 from the banner's left edge.
    constexpr float TextLeft = UI::Space::Medium + TagSize.x + UI::Space::Small;
    auto& bannerText = Label(banner, "Text", {0, 0}, {820, 110}, UI::FontSize::Body + 8,
                             ColorPaletteType::AccentElement, "HOUSE_AD.TIPS[0]", true);
    // Replaces the position and size given to Label with a stretch over the banner. The text is
    // 208 + 24 = 232 narrower than the banner and shifted right by (208 - 24) / 2 = 92, which
    // leaves 116 + 92 = 208 at the left and 116 - 92 = 24 at the right. The height loses 24, 12 at
    // each end.
    bannerText.Object().Transform().SetAnchors({0, 0}, {1, 1});
    bannerText.Object().Transform().SetAnchoredPosition({(TextLeft - UI::Space::Medium) * 0.5f, 0});
    bannerText.Object().Transform().SetSizeDelta({-(TextLeft + UI::Space::Medium), -UI::Space::Medium});
    p.banner = &banner;
    p.bannerText = &bannerText;
    p.bannerTag = &tag;
    // The same two insets the layout above used, passed on so the component need not repeat the
    // numbers; a change to the tag's width reaches both.
    p.bannerTextLeftWithTag = TextLeft;
    p.bannerTextMargin = UI::Space::Medium;
}

}  // namespace Lantrove::Environment::Ads
