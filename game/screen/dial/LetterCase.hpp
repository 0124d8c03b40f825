#pragma once
// Letters typed on a keyboard against the letters of the dial: one comparison form per letter,
// so that case never matters in any of the game's languages (Latin with its accented letters,
// Polish, Cyrillic), "ß" finds the capital sharp s the content spells, and "ё" finds "Е" (the
// Russian content writes no "Ё").
namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel {

// The comparison form of a letter: its capital where it has one, with ß -> ẞ and ё, Ё -> Е.
// Other characters are their own form.
char16_t FoldLetter(char16_t c);

}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel
