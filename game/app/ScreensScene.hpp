#pragma once
// Builders of the game scene's screens, dialogs and cover, filling the canvas's places:
//
//   Screens        ScreensController, ScreensOpenerComponent
//     SelectLevel  SelectLevelController; Play (OpenCurrentLevelByClickComponent)
//     Game         GameController; Back (OpenSelectLevelScreenByClickComponent, back key)
//   Dialogs        DialogsController, DialogsOpenerComponent
//     Settings     the settings dialog, its PlatformPanel seam holding the platform panel
//                  (game/dialogs/platform/PlatformPanelScene.hpp)
//     Language     LanguageDialogController; Shading; Container with one button per language
//                  and Close
//     Simple       the message dialog (game/dialogs/SimpleDialogScene.hpp)
//   ChangeScreen   the cover (ChangeScreenComponent) with Progress, the first screen's bar
//
// A button is an object with its behaviour component, holding Image (the ClickComponent) and
// Label.
namespace Platform::Engine {
class GameObject;
}

namespace Lantrove::GameSystem {

void BuildScreens(::Platform::Engine::GameObject& screens);
void BuildDialogs(::Platform::Engine::GameObject& dialogs);
// The cover over everything, a child of `canvas`.
void BuildChangeScreen(::Platform::Engine::GameObject& canvas);

}  // namespace Lantrove::GameSystem
