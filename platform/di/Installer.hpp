#pragma once
// An installer adds a group of bindings to a container (one per service area: the system, the
// environment, the sound, a screen). Installers run before the container starts.
namespace Platform::DI {

class Container;

class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace Platform::DI
