/*
 * Reads and writes a child text as a whole string or as one letter. The letter methods go through
 * GetText and SetText, so the lookup and its null handling stay in one place.
 */
#include "game/theme/TextInChildren.hpp"

#include "game/content/Utf16.hpp"
#include "platform/core/Log.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Text.hpp"

namespace Lantrove::Localization {

::Platform::Engine::Text* TextInChildren::Target() {
    if (_textMesh == nullptr) {
        _textMesh = Object().GetComponentInChildren<::Platform::Engine::Text>(true);
        if (_textMesh == nullptr) {
            LOG_ERROR("'{}' has no text among its children", Object().Name());
        }
    }
    return _textMesh;
}

std::string TextInChildren::GetText() {
    ::Platform::Engine::Text* t = Target();
    return t != nullptr ? t->GetText() : std::string();
}

void TextInChildren::SetText(std::string text) {
    if (::Platform::Engine::Text* t = Target()) {
        t->SetText(std::move(text));
    }
}

char16_t TextInChildren::GetLetter() {
    // Converted before the first element is taken, because a letter outside ASCII fills several
    // bytes in UTF-8 and its first byte alone is no letter.
    std::u16string text = Lantrove::Text::ToUtf16(GetText());
    return text.empty() ? u'\0' : text.front();
}

void TextInChildren::SetLetter(char16_t letter) { SetText(Lantrove::Text::ToUtf8(std::u16string_view(&letter, 1))); }

}  // namespace Lantrove::Localization
