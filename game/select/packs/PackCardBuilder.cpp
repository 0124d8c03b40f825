/*
 * Builds the pack list and its cards as object trees in code. BuildPackList makes the scroll view,
 * its viewport and the content, then gives the content a context with two card factories, which
 * differ only in id and build function. Both build functions end in BuildPackCard, which creates a
 * card's objects and attaches the element components that later fill them with pack data. The link
 * between a card and its pack is the PackIdentity that a factory binds from the id it is given.
 */
#include "game/select/packs/PackCardBuilder.hpp"

#include "game/select/packs/ElementsPackComponents.hpp"
#include "game/select/packs/ItemPackComponent.hpp"
#include "game/select/packs/ItemsPackListComponent.hpp"
#include "game/select/packs/ItemsPackListLayout.hpp"
#include "game/select/packs/PackIdentity.hpp"
#include "game/select/packs/WrapperItemPackComponent.hpp"
#include "framework/environment/Signals.hpp"
#include "game/system/ClickComponent.hpp"
#include "game/system/OpenScreenByClickComponents.hpp"
#include "game/theme/ImageSetColorFromPaletteComponent.hpp"
#include "game/theme/LocaleText.hpp"
#include "game/theme/TextSetColorFromPaletteComponent.hpp"
#include "framework/ui/RoundedShape.hpp"
#include "game/theme/UiKit.hpp"
#include "platform/di/Binder.hpp"
#include "platform/di/ComponentFactory.hpp"
#include "platform/di/ContextComponent.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/ScrollRect.hpp"
#include "platform/engine/Text.hpp"

#include <memory>
#include <string>

namespace Lantrove::GameSystem::Screens::SelectLevel {

using ::Platform::Engine::Color;
using ::Platform::Engine::GameObject;
using ::Platform::Engine::Image;
using ::Platform::Engine::Text;
using ::Platform::Engine::Vector2;
using Theme::ColorPaletteType;

namespace {

// A child anchored to [min, max] of its parent and inset from those anchors by the given
// distances (canvas units).
GameObject& Inset(GameObject& parent, const char* name, Vector2 min, Vector2 max, float left, float right, float bottom,
                  float top) {
    GameObject& child = parent.AddChild(name);
    auto& rect = child.Transform();
    rect.SetAnchors(min, max);
    // The size delta is relative to the anchored span, so insets shrink it and a negative inset
    // widens it. With both anchors on the left edge, left 0 and right -12 give a strip 12 wide
    // whose centre lies 6 to the right of that edge.
    rect.SetSizeDelta({-(left + right), -(bottom + top)});
    // Half the difference of opposite insets moves the centre, which assumes a centred pivot.
    rect.SetAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
    return child;
}

// A child of a fixed size at an anchor point, its pivot at `pivot`.
GameObject& Fixed(GameObject& parent, const char* name, Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size) {
    GameObject& child = parent.AddChild(name);
    auto& rect = child.Transform();
    // Equal anchors leave no span to stretch over, so the size delta is the size itself.
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return child;
}

Image& PaletteImage(GameObject& object, const std::string& sprite, ColorPaletteType color) {
    auto& image = object.AddComponent<Image>(sprite);
    // Decorations do not take raycasts, so a press on them goes to the card underneath.
    image.SetRaycastTarget(false);
    // An empty sprite name means a plain colour fill, which must stretch to its rectangle whatever
    // the shape.
    image.SetPreserveAspect(!sprite.empty());
    object.AddComponent<Theme::ImageSetColorFromPaletteComponent>(color);
    return image;
}

Text& Label(GameObject& object, float size, bool bold, ColorPaletteType color,
            Text::HorizontalAlignment align = Text::HorizontalAlignment::Left) {
    auto& text = object.AddComponent<Text>();
    text.SetFontSize(size);
    text.SetBold(bold);
    // Best fit may take a long text down to half its size, for example a title from 66 to 33.
    text.SetBestFit(true, size * 0.5f);
    text.SetRaycastTarget(false);
    text.SetHorizontalAlignment(align);
    text.SetVerticalAlignment(Text::VerticalAlignment::Middle);
    object.AddComponent<Theme::TextSetColorFromPaletteComponent>(color);
    return text;
}

constexpr float Disc = 184;
// 48 is the disc's distance from the left edge, repeated where the disc is placed, and 36 the gap
// after it: the texts start at 268. Change both places together.
constexpr float TextLeft = 48 + Disc + 36;
constexpr float ButtonsSize = 128;
// The same on the right: 40 is the buttons' margin, repeated as -40 where they are placed, so the
// texts end 196 before the right edge.
constexpr float TextRight = 40 + ButtonsSize + 28;

// The parts both designs share; `infinity` adds the loop number.
void BuildPackCard(GameObject& card, bool infinity) {
    card.AddComponent<WrapperItemPackComponent>();
    // The card's root carries only the wrapper; everything visible hangs under this child, which
    // also gets the ItemPackComponent.
    GameObject& item = card.AddChild("Item");
    item.Transform().Stretch();
    item.AddComponent<::Platform::Engine::CanvasGroup>();
    Theme::Kit::Shape(item, ColorPaletteType::TopBackground, Tindrel::UI::Radius::Large).SetRaycastTarget(true);
    item.AddComponent<OpenGameScreenByClickComponent>();

    // The pack's colour: a bar along the straight part of the left edge of an open pack, grey
    // for a locked one.
    constexpr float Corner = Tindrel::UI::Radius::Large;
    auto& label = item.AddComponent<LabelElementPackComponent>();
    GameObject& strip = Inset(item, "Label", {0, 0}, {0, 1}, 0, -12, Corner, Corner);
    // No palette component here, unlike the grey overlay: the label element sets the pack's colour
    // on this image itself.
    label.label = &strip.AddComponent<Image>();
    label.label->SetRaycastTarget(false);
    // The same rectangle as the strip, so that the grey covers it completely when it is switched
    // on.
    GameObject& disabled = Inset(item, "Disabled", {0, 0}, {0, 1}, 0, -12, Corner, Corner);
    PaletteImage(disabled, "", ColorPaletteType::SecondaryElement);
    label._disabled = &disabled;

    GameObject& disc = Fixed(item, "Color", {0, 0.5f}, {0, 0.5f}, {48, 0}, {Disc, Disc});
    disc.AddComponent<Image>("art/ui/dial.svg").SetRaycastTarget(false);
    disc.GetComponent<Image>()->SetPreserveAspect(true);
    // Tints the Image of its own object, so the disc too goes without a palette component.
    disc.AddComponent<ColorImageElementPackComponent>();
    GameObject& icon = Inset(disc, "Icon", {0, 0}, {1, 1}, 28, 28, 28, 28);
    auto& iconImage = icon.AddComponent<Image>();
    iconImage.SetPreserveAspect(true);
    iconImage.SetRaycastTarget(false);
    icon.AddComponent<IconElementPackComponent>();

    GameObject& title = Inset(item, "Title", {0, 0.5f}, {1, 1}, TextLeft, TextRight, 0, 30);
    Label(title, 66, true, ColorPaletteType::PrimaryElement);
    // The title element writes to this LocaleText, so both must stay on the same object as the
    // Text.
    title.AddComponent<Localization::LocaleText>();
    title.AddComponent<TitleElementPackComponent>();

    // On the endless card the letter count and the rounds share the row, half each, so that a
    // long text of either shrinks to its half instead of running into the other.
    constexpr float RowMiddle = (TextLeft - TextRight) * 0.5f;  // from the card's centre
    constexpr float RowGap = 24;
    // RowMiddle is (268 - 196) / 2 = 36, the middle of the text area measured from the card's
    // centre. The letters end at 36 - 12 = 24 right of the centre and the rounds start at 36 + 12
    // = 48, which leaves the gap of 24. The negative right inset carries the letters past their
    // anchor at the centre.
    GameObject& letters =
            infinity ? Inset(item, "Letters", {0, 0.28f}, {0.5f, 0.5f}, TextLeft, -(RowMiddle - RowGap * 0.5f), 0, 0)
                     : Inset(item, "Letters", {0, 0.28f}, {1, 0.5f}, TextLeft, TextRight, 0, 0);
    Label(letters, 44, false, ColorPaletteType::SecondaryElement);
    letters.AddComponent<Localization::LocaleText>();
    letters.AddComponent<CountLettersElementPackComponent>();

    if (infinity) {
        GameObject& loop = Inset(item, "Loop", {0.5f, 0.28f}, {1, 0.5f}, RowMiddle + RowGap * 0.5f, TextRight, 0, 0);
        Label(loop, 44, true, ColorPaletteType::SecondaryElement, Text::HorizontalAlignment::Right);
        loop.AddComponent<Localization::LocaleText>();
        loop.AddComponent<LoopNumberElementPackComponent>();
    }

    GameObject& bar = Inset(item, "Bar", {0, 0.12f}, {1, 0.2f}, TextLeft, TextRight + 150, 0, 0);
    PaletteImage(bar, "", ColorPaletteType::Divider);
    GameObject& fill = bar.AddChild("Fill");
    // The fill starts with no width. With a size delta of zero its width follows the right anchor
    // alone, which the fill element moves to the share done: 17 of 40 levels puts it at 0.425.
    fill.Transform().SetAnchors({0, 0}, {0, 1});
    fill.Transform().SetSizeDelta({0, 0});
    PaletteImage(fill, "", ColorPaletteType::Positive);
    fill.AddComponent<FillProgressbarElementPackComponent>();

    // Both anchors are on the right edge, so the text spans 326 to 196 before it, 130 wide. The
    // bar ends at 346, 20 short of the text, and both are centred at 0.16 of the card's height.
    GameObject& progress = Inset(item, "Progress", {1, 0.02f}, {1, 0.3f}, -(TextRight + 130), TextRight, 0, 0);
    Label(progress, 42, true, ColorPaletteType::PrimaryElement, Text::HorizontalAlignment::Right);
    progress.AddComponent<TextProgressElementPackComponent>();

    // The state: a lock, a tick, or the round play button of the current pack.
    GameObject& buttons = Fixed(item, "Buttons", {1, 0.5f}, {1, 0.5f}, {-40, 0}, {ButtonsSize, ButtonsSize});
    // All three states are built here, and this element switches between them through the pointers
    // set below.
    auto& state = buttons.AddComponent<ButtonsElementPackComponent>();
    GameObject& lock = Inset(buttons, "Lock", {0, 0}, {1, 1}, 22, 22, 22, 22);
    PaletteImage(lock, "art/ui/lock.svg", ColorPaletteType::SecondaryElement);
    GameObject& done = buttons.AddChild("Done");
    done.Transform().Stretch();
    PaletteImage(done, "art/ui/dial.svg", ColorPaletteType::Positive);
    // A child of the done disc, so it appears and disappears with it; the play arrow is nested
    // likewise.
    GameObject& tick = Inset(done, "Icon", {0, 0}, {1, 1}, 30, 30, 30, 30);
    PaletteImage(tick, "art/ui/check.svg", ColorPaletteType::PositiveElement);
    GameObject& play = buttons.AddChild("Play");
    play.Transform().Stretch();
    PaletteImage(play, "art/ui/dial.svg", ColorPaletteType::Accent);
    // The uneven side insets, 34 and 28, move the arrow 3 to the right of the disc's centre.
    GameObject& arrow = Inset(play, "Icon", {0, 0}, {1, 1}, 34, 28, 30, 30);
    PaletteImage(arrow, "art/ui/play.svg", ColorPaletteType::AccentElement);
    state.lock = &lock;
    state.done = &done;
    state.play = &play;

    // The press tint over the whole card; its click reaches the open button on the card.
    Theme::Kit::PressOverlay(item, Corner);

    // Added last, when the canvas group and the open button it uses on this object are already
    // there.
    item.AddComponent<ItemPackComponent>();
}

}  // namespace

void BuildSimplePackCard(GameObject& card) { BuildPackCard(card, false); }

void BuildInfinityPackCard(GameObject& card) { BuildPackCard(card, true); }

ItemsPackListComponent& BuildPackList(GameObject& parent, const PackListSettings& settings) {
    GameObject& scrollObject = parent.AddChild("Scroll");
    scrollObject.Transform().Stretch();
    auto& scroll = scrollObject.AddComponent<::Platform::Engine::ScrollRect>();
    scroll.horizontal = false;
    scroll.vertical = true;
    scroll.scrollSensitivity = 120;

    GameObject& viewport = scrollObject.AddChild("Viewport");
    viewport.Transform().Stretch();
    // Clear, but it takes presses: a drag anywhere in the list scrolls it.
    viewport.AddComponent<Image>().SetColor(Color{0, 0, 0, 0});
    // Clips the cards to the viewport, since the content grows taller than it.
    viewport.AddComponent<::Platform::Engine::RectMask>();

    GameObject& content = viewport.AddChild("Content");
    // Anchored and pivoted at the top edge, the content grows downwards when its height changes,
    // and its width follows the viewport.
    content.Transform().SetAnchors({0, 1}, {1, 1});
    content.Transform().SetPivot({0.5f, 1});
    // One card's height to begin with; the layout sets the real height from the number of cards.
    content.Transform().SetSizeDelta({0, settings.heightElement});
    scroll.content = &content.Transform();
    scroll.viewport = &viewport.Transform();

    // The installer captures this pointer by value, so it does not depend on this function's
    // locals.
    GameObject* contentObject = &content;
    // The context comes before the layout and the list, which take the signal bus and the card
    // factories from it.
    content.AddComponent<::Platform::DI::ObjectContext>().AddInstaller([contentObject](::Platform::DI::Container& c) {
        Tindrel::GameSystem::DeclarePackListSignals(c);
        // Runs against a card's own container, so each card's components find their own pack id
        // and not a neighbour's.
        auto identity = [](::Platform::DI::Container& card, const std::int32_t& packId) {
            card.Bind<PackIdentity>().FromInstance(std::make_unique<PackIdentity>(PackIdentity{packId}));
        };
        // Both factories have the same type, so only the ids tell them apart; the list asks for
        // them by these constants.
        c.BindComponentFactory<ItemPackComponent, std::int32_t>(
                 {.build = BuildSimplePackCard, .parent = contentObject, .name = "Pack"}, identity)
                .WithId(ItemsPackListComponent::SimpleFactoryId);
        c.BindComponentFactory<ItemPackComponent, std::int32_t>(
                 {.build = BuildInfinityPackCard, .parent = contentObject, .name = "Pack"}, identity)
                .WithId(ItemsPackListComponent::InfinityFactoryId);
    });
    auto& layout = content.AddComponent<ItemsPackListLayout>();
    layout.heightElement = settings.heightElement;
    layout.paddingBetweenElements = settings.paddingBetweenElements;
    // The order is left, right, top, bottom. The top padding is where pack 0 starts: with a height
    // of 240 and a gap of 28, pack 2 sits 536 below it.
    layout.SetPadding({settings.paddingSides, settings.paddingSides, settings.paddingTop, settings.paddingBottom});
    layout.SetChildAlignment(Tindrel::UI::ChildAlignment::UpperCenter);
    // The list uses the layout on this same object, so it is added after it.
    return content.AddComponent<ItemsPackListComponent>();
}

}  // namespace Lantrove::GameSystem::Screens::SelectLevel
