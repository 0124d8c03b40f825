#pragma once
// What the dialogs controller needs of a dialog. A dialog is shown from the start of its show
// animation until the start of its hide; its object stays active until the hide has ended.
// A simple dialog is one the back key may close.
#include "platform/tween/Tween.hpp"

namespace Platform::Engine {
class GameObject;
class RectTransform;
}  // namespace Platform::Engine

namespace Tindrel::GameSystem {

class IDialogController {
public:
    virtual ~IDialogController() = default;
    virtual bool Shown() const = 0;
    virtual bool SimpleDialog() const = 0;
    virtual Platform::Engine::GameObject& DialogObject() const = 0;
    // The rectangle the dialog opens from and closes towards (null: keep the stored point).
    virtual IDialogController& SetFromTo(const Platform::Engine::RectTransform* from) = 0;
    virtual Platform::Tween::Tween AnimationShow() = 0;
    virtual Platform::Tween::Tween AnimationHide() = 0;
    // Hides at once: no animation, no closed signal.
    virtual void FastHide() = 0;
};

}  // namespace Tindrel::GameSystem
