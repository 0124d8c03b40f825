#pragma once
// Draws a group of best-fitted labels that stand side by side at one size: the smallest size
// any of them fits its box at. Best fit alone shrinks only the long one (a long tab name next
// to a short one, a wide weekday name next to a narrow one), which looks untidy. The size is
// found again whenever a text or a box changes.
#include "game/core/BaseGameComponent.hpp"
#include "platform/engine/Math.hpp"

#include <string>
#include <vector>

namespace Platform::Engine {
class ResourceCache;
class Text;
}  // namespace Platform::Engine

namespace Lantrove::Localization {

class SharedFontSizeComponent final : public BaseGameComponent {
public:
    // Set by the scene: labels below this object (not owned), and the size they shrink from.
    std::vector<::Platform::Engine::Text*> texts;
    float fontSize = 60;

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void LateUpdate() override;

private:
    // A label's text and box size as the shared size was found for them.
    struct Fitted {
        std::string text;
        ::Platform::Engine::Vector2 size;
    };

    // Whether the labels and their boxes are those of _fitted; looked at every frame, so it
    // compares in place and allocates nothing.
    bool StillFitted() const;

    ::Platform::Engine::ResourceCache* _resources = nullptr;  // not owned: the game's, for the fonts' metrics
    std::vector<Fitted> _fitted;                              // one per label of `texts`, once fitted
};

}  // namespace Lantrove::Localization
