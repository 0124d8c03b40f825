#pragma once
// Finding engine components relative to a scene object, for the lookup bindings. The component
// being injected is never its own answer.
#include "platform/di/Injector.hpp"

#include <vector>

namespace Platform::Engine {
class GameObject;
}

namespace Platform::DI {

enum class LookupPlace {
    InScene,        // the first one anywhere in the object's scene (depth-first, roots in order)
    OnOwnObject,    // on the object itself
    InChildren,     // the first one on the object or below it (depth-first, hierarchy order)
    InParents,      // the nearest one on the object or above it
    AllInChildren,  // every one on the object or below it
};

// Appends what matches to `out` (at most one, except for AllInChildren). Inactive objects are
// searched only with `includeInactive`; destroyed components never match.
void FindComponents(LookupPlace place, const Engine::GameObject& origin, const Engine::Component* exclude,
                    ComponentMatch match, bool includeInactive, std::vector<void*>& out);

// The object lookups start from: the requesting component's, else the nearest anchor object
// of the context (the object its context component sits on); nullptr (logged) when neither.
const Engine::GameObject* LookupOrigin(const Request& request, const Container& context);

}  // namespace Platform::DI
