#pragma once
// The engine gallery: a scene that shows every drawing primitive (images, fills, texts in
// several scripts, lines, a scroll view, fades, tweens), shown until the game's own scenes
// exist and kept as a visual check of the engine.
namespace Platform::Host {
class Host;
class AutomationDriver;
}  // namespace Platform::Host

namespace Lantrove::App {

void BuildGallery(Platform::Host::Host& host);
void InstallGalleryAutomation(Platform::Host::Host& host, Platform::Host::AutomationDriver& driver);

}  // namespace Lantrove::App
