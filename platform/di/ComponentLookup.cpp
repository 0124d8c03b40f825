/*
 * Walks the scene tree for components that a type-erased match function accepts and appends the
 * pointers it returns. FindComponents picks the walk for the requested place, InSubtree descends
 * depth-first, and OnObject tests the components of one object. The two helpers return true to
 * mean "stop searching", and that result travels up through the recursion to end the walk at the
 * first hit.
 */
#include "platform/di/ComponentLookup.hpp"

#include "platform/core/Log.hpp"
#include "platform/di/Container.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"

namespace Platform::DI {
namespace {

bool OnObject(const Engine::GameObject& object, const Engine::Component* exclude, ComponentMatch match, bool all,
              std::vector<void*>& out) {
    for (const auto& component : object.Components()) {
        if (component.get() == exclude || component->IsDestroyed()) {
            continue;
        }
        if (void* p = match(component.get())) {
            out.push_back(p);
            // With `all` set the result stays false even after matches, so the walk goes on: three
            // matches in a subtree append three pointers and still return false.
            if (!all) {
                return true;
            }
        }
    }
    return false;
}

bool InSubtree(const Engine::GameObject& object, const Engine::Component* exclude, ComponentMatch match,
               bool includeInactive, bool all, std::vector<void*>& out) {
    // ActiveSelf is enough here because the objects above were checked on the way down; an
    // inactive object cuts off its whole subtree, active children included.
    if (!includeInactive && !object.ActiveSelf()) {
        return false;
    }
    if (OnObject(object, exclude, match, all, out)) {
        return true;
    }
    for (const auto& child : object.Children()) {
        if (InSubtree(*child, exclude, match, includeInactive, all, out)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void FindComponents(LookupPlace place, const Engine::GameObject& origin, const Engine::Component* exclude,
                    ComponentMatch match, bool includeInactive, std::vector<void*>& out) {
    if (match == nullptr) {
        return;
    }
    switch (place) {
        case LookupPlace::InScene:
            for (const auto& root : origin.GetScene().Roots()) {
                if (InSubtree(*root, exclude, match, includeInactive, false, out)) {
                    return;
                }
            }
            return;
        case LookupPlace::OnOwnObject:
            OnObject(origin, exclude, match, false, out);
            return;
        case LookupPlace::InChildren:
            // The descent never looks above its origin, so inactive parents of the origin have to
            // be ruled out here. Scene roots have no parent and need no such check.
            if (includeInactive || origin.ActiveInHierarchy()) {
                InSubtree(origin, exclude, match, includeInactive, false, out);
            }
            return;
        case LookupPlace::AllInChildren:
            if (includeInactive || origin.ActiveInHierarchy()) {
                InSubtree(origin, exclude, match, includeInactive, true, out);
            }
            return;
        case LookupPlace::InParents:
            for (const Engine::GameObject* o = &origin; o != nullptr; o = o->Parent()) {
                if (!includeInactive && !o->ActiveInHierarchy()) {
                    // Goes on upwards instead of stopping, since a parent can be active while its
                    // child is off: from a switched-off origin under an active parent, the origin
                    // is skipped and the parent is still searched.
                    continue;
                }
                if (OnObject(*o, exclude, match, false, out)) {
                    return;
                }
            }
            return;
    }
}

const Engine::GameObject* LookupOrigin(const Request& request, const Container& context) {
    // The target wins over the anchor, so a component's lookup is relative to its own object even
    // when its context sits higher up.
    if (request.target != nullptr) {
        return &request.target->Object();
    }
    if (const Engine::GameObject* anchor = context.Anchor()) {
        return anchor;
    }
    LOG_ERROR("lookup of {} for {} has no scene object to start from", TypeName(request.type),
              TypeName(request.consumer));
    return nullptr;
}

}  // namespace Platform::DI
