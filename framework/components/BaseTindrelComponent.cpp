/*
 * Fills a component's base fields before its own Construct runs, and delays actions by one frame
 * through a routine.
 */
#include "framework/components/BaseTindrelComponent.hpp"

#include "platform/di/Injector.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Routine.hpp"

namespace Tindrel::Components {

namespace {

// Taken by value, so the action lives in the coroutine across the wait; an empty one is skipped.
Platform::Engine::Routine WaitFrameThen(std::function<void()> action) {
    co_await Platform::Engine::NextFrame{};
    if (action) {
        action();
    }
}

}  // namespace

void BaseTindrelComponent::RunInUpdate(std::function<void()> action) { StartRoutine(WaitFrameThen(std::move(action))); }

void BaseTindrelComponent::Inject(Platform::DI::Injector& in) {
    InjectBase(in);
    Construct(in);
}

void BaseTindrelComponent::InjectBase(Platform::DI::Injector& /*in*/) { _uiRect = &Object().Transform(); }

}  // namespace Tindrel::Components
