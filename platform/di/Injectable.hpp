#pragma once
// Marks an engine component that takes injection. The engine calls Inject once, after the
// component is attached and before its Awake (for objects built in a build scope: when the
// scope closes, before any of them wakes), with the context the component lives in.
//
//   class HintButtonComponent : public Engine::Component, public DI::Injectable {
//       void Inject(DI::Injector& in) override {
//           _sound = in.Get<BaseSoundManager>();
//           _image = in.Get<Image>(InjectFromPlaceEnum::Sibling);
//       }
//   };
#include "platform/di/Injector.hpp"

namespace Platform::DI {

class Injectable {
public:
    virtual void Inject(Injector& in) = 0;

protected:
    ~Injectable() = default;
};

}  // namespace Platform::DI
