/*
 * Registers the scene context's bindings in one fixed sequence, with two virtual steps where
 * derived installers add theirs: one near the start, one at the end.
 */
#include "framework/environment/BaseSystemInstaller.hpp"

#include "framework/components/InjectFromPlaceEnum.hpp"
#include "framework/environment/Signals.hpp"
#include "platform/di/Binder.hpp"
#include "platform/di/ComponentLookup.hpp"
#include "platform/di/Container.hpp"
#include "platform/engine/Canvas.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/RectTransform.hpp"

namespace Tindrel::GameSystem {

using Components::InjectFromPlaceEnum;
using Platform::DI::LookupPlace;

void BaseSystemInstaller::InstallBindings(Platform::DI::Container& c) {
    // Both virtual steps run after this, so overrides find the system signals already declared.
    DeclareSystemSignals(c);

    BindScreensAndDialogs(c);

    // Wanted by the safe-area components; any component may ask.
    c.Bind<Platform::Engine::Canvas>().FromComponentInParents();

    c.Bind<Platform::Engine::CanvasGroup>().FromComponentOnOwnObject();
    // Every object has its rectangle; it is not a component, so it is read off the object.
    c.Bind<Platform::Engine::RectTransform>().FromGetter(
            [](Platform::DI::Injector& in) -> Platform::Engine::RectTransform* {
                // An injection without a target component yields null, since there is no object to
                // read a rectangle from.
                return in.Target() != nullptr ? &in.Target()->Object().Transform() : nullptr;
            });

    // The first argument is the tag an injection asks with, the second where the search goes; a
    // tag without a line here has no lookup from this installer.
    c.BindComponentLookup(InjectFromPlaceEnum::Sibling, LookupPlace::OnOwnObject);
    c.BindComponentLookup(InjectFromPlaceEnum::Children, LookupPlace::InChildren);
    c.BindComponentLookup(InjectFromPlaceEnum::Parent, LookupPlace::InParents);
    c.BindComponentLookup(InjectFromPlaceEnum::ChildrenArray, LookupPlace::AllInChildren);

    AdditionalInstallBindings(c);
}

}  // namespace Tindrel::GameSystem
