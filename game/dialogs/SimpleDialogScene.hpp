#pragma once
// Builder of the simple message dialog under the canvas's Dialogs object:
//
//   Simple        SimpleDialogController
//     Shading     ShadingDialogComponent (a tap outside closes it)
//     Container   the raised panel; MovableScalableContainerDialogComponent: Title and Text
//                 (LocaleText), OK (a pill button: CloseDialogByClick, Image with the
//                 ClickComponent, Label)
namespace Platform::Engine {
class GameObject;
}

namespace Lantrove::GameSystem::Dialogs {

class SimpleDialogController;

SimpleDialogController& BuildSimpleDialog(::Platform::Engine::GameObject& dialogs);

}  // namespace Lantrove::GameSystem::Dialogs
