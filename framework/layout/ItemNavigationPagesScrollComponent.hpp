#pragma once
// One dot of a page indicator. Init(color) gives it the colour type to wear; the colour types
// are the game's palette types, carried here as their numbers, and a game subclass hands them
// to the palette colour setter on the dot's object (ApplyColor).
#include "framework/components/BaseEnvTindrelComponent.hpp"
#include "framework/environment/BaseEnvironmentComponent.hpp"

namespace Tindrel::UI {

class ItemNavigationPagesScrollComponent
        : public Components::BaseEnvTindrelComponent<Environment::BaseEnvironmentComponent> {
public:
    void Init(int color) {
        _color = color;
        ApplyColor(color);
    }
    // The colour type given last; -1 before the first Init.
    int Color() const { return _color; }

protected:
    virtual void ApplyColor(int /*color*/) {}

private:
    int _color = -1;
};

}  // namespace Tindrel::UI
