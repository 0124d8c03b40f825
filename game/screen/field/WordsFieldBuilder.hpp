#pragma once
// Builds the word field into a scene: the field object (its context, installer, layout and
// WordsListComponent) under `parent`, and the templates of its words and letter cells. The
// game screen's builder places the field's rectangle; the cells grow to fill it.
#include <string>

#include "framework/layout/BaseUILayoutGroup.hpp"
#include "platform/di/NewObject.hpp"

namespace Platform::Engine {
class GameObject;
}  // namespace Platform::Engine

namespace Lantrove::GameSystem::Screens::Game::Components::WordsField {

namespace List {
class WordsListComponent;
}

struct WordsFieldSettings {
    // The largest cell side (units of the 1080x1920 reference canvas) and the gap between
    // columns (in cells).
    float maxSizeElement = 150;
    float relativeSpacing = 0.6f;
    // Insets of the whole field.
    Tindrel::UI::RectOffset padding{8, 8, 8, 8};
    // The gap between neighbouring cells of a word, as a share of the cell.
    float cellGap = 0.08f;
    // The sound of a found word lighting up in the field (a path under the assets; empty: silent).
    std::string correctSound = "sounds/star.ogg";
};

// The parts of a letter cell under `root`: the rounded-square background "Background" (the
// design's cell shape, corners 20 % of the side) coloured from the palette and the letter on "Text" (bold, centred). `gap` shrinks the visible square
// inside the cell's rectangle, as a share of the side.
void BuildLetterCellParts(::Platform::Engine::GameObject& root, float gap);
// A letter cell: the rounded-square background coloured from the palette and the letter on a
// child "Text" (bold, centred), with the LetterFieldComponent. `gap` shrinks the visible square
// inside the cell's rectangle, as a share of the side.
void BuildLetterFieldTemplate(::Platform::Engine::GameObject& root, float gap);
// Adds the field object "WordsList" under `parent` (stretched over it) and answers its component.
List::WordsListComponent& BuildWordsList(::Platform::Engine::GameObject& parent,
                                         const WordsFieldSettings& settings = {});

}  // namespace Lantrove::GameSystem::Screens::Game::Components::WordsField
