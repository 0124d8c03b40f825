#pragma once
// The two card designs of the pack list (the templates of its two factories) and the list
// itself: BuildPackList makes the scroll view "Scroll" stretched over `parent` (wheel and drag
// scroll it vertically, with inertia and an elastic edge), its "Viewport" (clipping) and the
// "Content" with the list component, its layout and the context holding the two factories.
// Each card is an object "Pack<id>" (the card's frame) with an "Item" child (the card).
namespace Platform::Engine {
class GameObject;
}

namespace Lantrove::GameSystem::Screens::SelectLevel {

class ItemsPackListComponent;

struct PackListSettings {
    float heightElement = 240;
    float paddingBetweenElements = 28;
    float paddingTop = 40;
    float paddingBottom = 40;
    float paddingSides = 40;
};

void BuildSimplePackCard(::Platform::Engine::GameObject& card);
void BuildInfinityPackCard(::Platform::Engine::GameObject& card);

ItemsPackListComponent& BuildPackList(::Platform::Engine::GameObject& parent, const PackListSettings& settings = {});

}  // namespace Lantrove::GameSystem::Screens::SelectLevel
