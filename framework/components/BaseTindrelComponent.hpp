#pragma once
// The base of the framework's engine components: injection before Awake, the component's own
// UI rectangle, and RunInUpdate. Subclasses take their dependencies in Construct (called by
// the container before the component wakes), never by looking services up by hand.
#include "platform/di/Injectable.hpp"
#include "platform/engine/Component.hpp"

#include <functional>

namespace Platform::Engine {
class RectTransform;
}

namespace Tindrel::Components {

class BaseTindrelComponent : public Platform::Engine::Component, public Platform::DI::Injectable {
public:
    // The UI rectangle of the component's own object (set at injection).
    Platform::Engine::RectTransform* UiRect() const { return _uiRect; }

    // Runs `action` once on the next frame. Needs the component to be active (a routine of
    // this component carries it, so it is dropped if the component is disabled first).
    void RunInUpdate(std::function<void()> action);

    // Called by the container; fills the base's fields, then Construct.
    void Inject(Platform::DI::Injector& in) final;

protected:
    // The subclass's own injection, after the base's fields are set.
    virtual void Construct(Platform::DI::Injector& /*in*/) {}
    // The environment-aware base fills its fields here, before Construct.
    virtual void InjectBase(Platform::DI::Injector& in);

private:
    Platform::Engine::RectTransform* _uiRect = nullptr;
};

}  // namespace Tindrel::Components
