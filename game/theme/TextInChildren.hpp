#pragma once
// Reaches the text among its object's children: pooled letter tiles and word cells set their
// letter or caption through it.
#include <string>

#include "platform/engine/Component.hpp"

namespace Platform::Engine {
class Text;
}

namespace Lantrove::Localization {

class TextInChildren final : public ::Platform::Engine::Component {
public:
    // The whole text (empty without a text among the children).
    std::string GetText();
    void SetText(std::string text);
    // The first character of the text (0 when it is empty).
    char16_t GetLetter();
    // The text becomes that one character.
    void SetLetter(char16_t letter);

    void Init(std::string text) { SetText(std::move(text)); }
    void Init(char16_t letter) { SetLetter(letter); }

private:
    ::Platform::Engine::Text* Target();
    ::Platform::Engine::Text* _textMesh = nullptr;  // looked up on first use and kept
};

}  // namespace Lantrove::Localization
