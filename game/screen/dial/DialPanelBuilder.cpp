/*
 * Builds the dial's object tree in one pass and returns the component the game controller talks
 * to. The root carries the façade, the keyboard input and the context with the tile installer;
 * below it a disc panel holds two stretched children, one for the connector line and one for the
 * tile layout. The caller's settings go straight into the line's width and the layout's radii and
 * padding. Tiles are not created in this pass: their builder is handed to the installer as a
 * function.
 */
#include "game/screen/dial/DialPanelBuilder.hpp"

#include "game/screen/dial/ConnectorWordDialPanelComponent.hpp"
#include "game/screen/dial/DialPanelComponent.hpp"
#include "game/screen/dial/LetterWordDialPanelComponent.hpp"
#include "game/screen/dial/TypingWordDialPanelComponent.hpp"
#include "game/screen/dial/WordDialPanelComponent.hpp"
#include "game/screen/dial/WordDialPanelInstaller.hpp"
#include "game/screen/dial/WordDialPanelLayout.hpp"
#include "game/screen/tutorial/TutorialBuilder.hpp"
#include "game/theme/ImageSetColorFromPaletteComponent.hpp"
#include "game/theme/LineSetColorFromPaletteComponent.hpp"
#include "game/theme/TextSetColorFromPaletteComponent.hpp"
#include "framework/ui/RoundedShape.hpp"
#include "game/theme/UiKit.hpp"
#include "platform/di/ContextComponent.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Line.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/engine/Text.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel {

using namespace ::Platform::Engine;
using Theme::ColorPaletteType;

namespace {

// One tile: a raised disc in the tile colour (it takes the tile's presses), the letter bold on it.
void BuildLetter(GameObject& tile) {
    tile.Transform().SetSizeDelta({200, 200});
    // The whole disc is the tile's press target, which is why the label below gives up its own
    // raycasts.
    Theme::Kit::Disc(tile, ColorPaletteType::DialLetterBackground).SetRaycastTarget(true);
    tile.AddComponent<Panel::LetterWordDialPanelComponent>();

    GameObject& label = tile.AddChild("Text");
    label.Transform().Stretch();
    auto& text = label.AddComponent<Text>();
    text.SetBold(true);
    // 112 is 200 x 0.56, the tile's size above times the default letterSizeFactor of the tile
    // component; keep the three in step.
    text.SetFontSize(112);
    text.SetHorizontalAlignment(Text::HorizontalAlignment::Center);
    text.SetVerticalAlignment(Text::VerticalAlignment::Middle);
    text.SetRaycastTarget(false);
    label.AddComponent<Theme::TextSetColorFromPaletteComponent>(ColorPaletteType::PrimaryElement);
}

}  // namespace

DialPanelComponent& BuildDialPanel(GameObject& parent, const DialPanelSettings& settings) {
    GameObject& root = parent.AddChild("DialPanel");
    root.Transform().Stretch();
    // This has to share an object with the typing component, which looks the façade up among its
    // siblings.
    auto& dialPanel = root.AddComponent<DialPanelComponent>();
    root.AddComponent<TypingWordDialPanelComponent>();
    auto& installer = root.AddComponent<Panel::WordDialPanelInstaller>(BuildLetter);
    root.AddComponent<::Platform::DI::ObjectContext>().AddInstaller(installer);

    // The disc takes presses between the tiles; the tiles sit on top of it.
    GameObject& panel = root.AddChild("WordDialPanel");
    panel.Transform().Stretch();
    Theme::Kit::Disc(panel, ColorPaletteType::DialBackground, false).SetRaycastTarget(true);
    // On the disc's own object, so presses between the tiles reach the dial's pointer handlers
    // too.
    panel.AddComponent<Panel::WordDialPanelComponent>();

    GameObject& connector = panel.AddChild("Connector");
    connector.Transform().Stretch();
    auto& line = connector.AddComponent<Line>();
    // The dial passes tile and finger positions in world space, so local coordinates would
    // displace the line.
    line.SetUseWorldSpace(true);
    line.SetJoint(Line::Joint::Round);
    connector.AddComponent<Theme::LineSetColorFromPaletteComponent>(ColorPaletteType::Accent);
    connector.AddComponent<Panel::ConnectorWordDialPanelComponent>().lineWidth = settings.lineWidth;

    GameObject& letters = panel.AddChild("Letters");
    letters.Transform().Stretch();
    auto& layout = letters.AddComponent<Panel::WordDialPanelLayout>();
    layout.minChildRadius = settings.minChildRadius;
    layout.maxChildRadius = settings.maxChildRadius;
    layout.SetChildAlignment(Tindrel::UI::ChildAlignment::MiddleCenter);
    // The same inset on all four sides keeps the tiles' circle centred.
    layout.SetPadding({settings.padding, settings.padding, settings.padding, settings.padding});

    // Hung on the root after the disc panel, not inside it, so that it comes on top of the tiles.
    Common::BuildTutorialPointer(root);
    return dialPanel;
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel
