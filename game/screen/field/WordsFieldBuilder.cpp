/*
 * Assembles the word field's object tree in code. BuildWordsList puts the context, installer,
 * layout and list component on one object, and hands the installer two templates that later fill
 * each new word and letter cell. The cell template draws its parts through BuildLetterCellParts,
 * which can also be called alone for a cell without the field's letter component.
 */
#include "game/screen/field/WordsFieldBuilder.hpp"

#include <algorithm>

#include "game/screen/field/LetterFieldComponent.hpp"
#include "game/screen/field/WordFieldComponent.hpp"
#include "game/screen/field/WordFieldLayout.hpp"
#include "game/screen/field/WordsListComponent.hpp"
#include "game/screen/field/WordsListInstaller.hpp"
#include "game/screen/field/WordsListLayout.hpp"
#include "game/theme/ImageSetColorFromPaletteComponent.hpp"
#include "game/theme/TextSetColorFromPaletteComponent.hpp"
#include "game/theme/UiKit.hpp"
#include "platform/di/ContextComponent.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/Text.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::WordsField {

using Lantrove::Theme::ColorPaletteType;
using ::Platform::Engine::GameObject;

void BuildLetterCellParts(GameObject& root, float gap) {
    // Half the gap goes on each side, so two neighbours together leave the full gap: 0.08 gives an
    // inset of 0.04 and a square from 0.04 to 0.96. The clamp keeps at least half the side
    // visible.
    const float inset = std::clamp(gap, 0.0f, 0.5f) * 0.5f;
    GameObject& background = root.AddChild("Background");
    background.Transform().SetAnchors({inset, inset}, {1 - inset, 1 - inset});
    // With no fixed size added to the anchors, the gap scales with the cell.
    background.Transform().SetSizeDelta({0, 0});
    Lantrove::Theme::Kit::Cell(background, ColorPaletteType::EmptyLetterFieldBackground);

    GameObject& text = root.AddChild("Text");
    text.Transform().Stretch();
    auto& letter = text.AddComponent<::Platform::Engine::Text>();
    letter.SetBold(true);
    letter.SetRaycastTarget(false);
    letter.SetHorizontalAlignment(::Platform::Engine::Text::HorizontalAlignment::Center);
    letter.SetVerticalAlignment(::Platform::Engine::Text::VerticalAlignment::Middle);
    text.AddComponent<Lantrove::Theme::TextSetColorFromPaletteComponent>(ColorPaletteType::Empty);
}

void BuildLetterFieldTemplate(GameObject& root, float gap) {
    BuildLetterCellParts(root, gap);
    root.AddComponent<Word::LetterFieldComponent>();
}

List::WordsListComponent& BuildWordsList(GameObject& parent, const WordsFieldSettings& settings) {
    GameObject& field = parent.AddChild("WordsList");
    field.Transform().Stretch();
    auto& context = field.AddComponent<::Platform::DI::ObjectContext>();

    // The templates run after this call, when `settings` may be gone (the default argument is a
    // temporary), so they capture copies.
    const float gap = settings.cellGap;
    const Tindrel::UI::RectOffset wordPadding{0, 0, 0, 0};
    std::string sound = settings.correctSound;
    ::Platform::DI::ObjectTemplate wordTemplate = [wordPadding, sound](GameObject& word) {
        auto& layout = word.AddComponent<Word::WordFieldLayout>();
        // A word's rectangle is as wide as its column, so a 4-letter word in a 6-letter column
        // starts at the left edge and leaves two cells free on the right.
        layout.SetChildAlignment(Tindrel::UI::ChildAlignment::MiddleLeft);
        layout.SetPadding(wordPadding);
        word.AddComponent<Word::WordFieldComponent>().correctSound = sound;
    };
    ::Platform::DI::ObjectTemplate letterTemplate = [gap](GameObject& cell) { BuildLetterFieldTemplate(cell, gap); };
    auto& installer = field.AddComponent<List::WordsListInstaller>(wordTemplate, letterTemplate);
    context.AddInstaller(installer);

    auto& layout = field.AddComponent<List::WordsListLayout>();
    layout.maxSizeElement = settings.maxSizeElement;
    // Measured in cells: at 0.6, cells of side 100 put 60 units between columns.
    layout.relativeSpacing = settings.relativeSpacing;
    layout.SetPadding(settings.padding);
    layout.SetChildAlignment(Tindrel::UI::ChildAlignment::MiddleCenter);
    return field.AddComponent<List::WordsListComponent>();
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::WordsField
