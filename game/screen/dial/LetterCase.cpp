#include "game/screen/dial/LetterCase.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel {

char16_t FoldLetter(char16_t c) {
    // ASCII.
    if (c >= u'a' && c <= u'z') {
        return static_cast<char16_t>(c - 0x20);
    }
    // Latin-1: à..þ except the division sign; ÿ; ß to the capital sharp s.
    if (c == 0x00DF) {
        return 0x1E9E;
    }
    if (c >= 0x00E0 && c <= 0x00FE && c != 0x00F7) {
        return static_cast<char16_t>(c - 0x20);
    }
    if (c == 0x00FF) {
        return 0x0178;
    }
    // Latin Extended-A: capital and small alternate, the capital first in 0100..0137 and
    // 014A..0177, the small first in 0139..0148 and 0179..017E. The dotted and dotless i
    // (0130, 0131) are no pair.
    if (c == 0x0130 || c == 0x0131) {
        return c;
    }
    if ((c >= 0x0100 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177)) {
        return static_cast<char16_t>(c & ~1u);
    }
    if ((c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E)) {
        return (c & 1u) != 0 ? c : static_cast<char16_t>(c - 1);
    }
    // Cyrillic: ё and Ё read as Е; а..я and ѐ..џ to their capitals.
    if (c == 0x0451 || c == 0x0401) {
        return 0x0415;
    }
    if (c >= 0x0430 && c <= 0x044F) {
        return static_cast<char16_t>(c - 0x20);
    }
    if (c >= 0x0450 && c <= 0x045F) {
        return static_cast<char16_t>(c - 0x50);
    }
    return c;
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel
