/*
 * Splits opening a dialog into a shared and a varying part: the base resolves the dialogs opener
 * and turns a click into OpenDialog, and a subclass decides only which dialog to ask for. The
 * close button stands apart from that base, since it needs its own dialog and not the opener.
 */
#pragma once
// Buttons that open a dialog from themselves (on the button's parent, under its ClickComponent),
// and the button that closes its dialog towards the tapped point.
#include "game/core/BaseGameComponent.hpp"
#include "platform/engine/PointerEvents.hpp"

namespace Platform::Engine {
class RectTransform;
}

namespace Lantrove::GameSystem {

class BaseDialogController;
class DialogsOpenerComponent;

class BaseOpenDialogByClickComponent : public BaseGameComponent, public ::Platform::Engine::IPointerClickHandler {
public:
    void OnPointerClick(::Platform::Engine::PointerEventData& e) override;
    // Public, so a dialog can also be opened without a click; a click passes the button's own
    // transform as `from`.
    virtual void OpenDialog(const ::Platform::Engine::RectTransform* from) = 0;

protected:
    void Construct(::Platform::DI::Injector& in) override;
    DialogsOpenerComponent* Dialogs() const { return _dialogs; }

private:
    // Not owned, and null until Construct has run, so subclasses test Dialogs() before using it.
    DialogsOpenerComponent* _dialogs = nullptr;
};

class OpenLanguageDialogByClickComponent final : public BaseOpenDialogByClickComponent {
public:
    void OpenDialog(const ::Platform::Engine::RectTransform* from) override;
};

class OpenSettingsDialogByClickComponent final : public BaseOpenDialogByClickComponent {
public:
    void OpenDialog(const ::Platform::Engine::RectTransform* from) override;
};

class OpenRateUsDialogByClickComponent final : public BaseOpenDialogByClickComponent {
public:
    void OpenDialog(const ::Platform::Engine::RectTransform* from) override;
};

class CloseDialogByClick final : public BaseGameComponent, public ::Platform::Engine::IPointerClickHandler {
public:
    void OnPointerClick(::Platform::Engine::PointerEventData& e) override;

protected:
    void Construct(::Platform::DI::Injector& in) override;

private:
    BaseDialogController* _dialog = nullptr;
};

}  // namespace Lantrove::GameSystem
