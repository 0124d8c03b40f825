#pragma once
// Builds the ads' scene objects on the game scene's canvas, above the screens, the dialogs and
// the screen-change cover: the ads splash panel (given to the environment's splash controller)
// and, last of all, what the local ad network shows (the house-ad cards and the banner strip).
namespace Platform::Engine {
class GameObject;
class Scene;
}  // namespace Platform::Engine

namespace Lantrove::Environment::Ads {

void BuildAdsSplash(::Platform::Engine::GameObject& canvas, ::Platform::Engine::Scene& scene);
void BuildHouseAds(::Platform::Engine::GameObject& canvas);

}  // namespace Lantrove::Environment::Ads
