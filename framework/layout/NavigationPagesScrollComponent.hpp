#pragma once
// The row of page dots under a paged scroll view: one dot per page from a pool of copies of
// the dot template under its own object (three made in advance), the dot of the current page
// in the selected colour and the others in the normal one. The scene connects the pages
// content's PagesChangedEvent to OnPagesChanged. Dots are only remade when the number of
// pages changes; the row itself is laid out by whatever layout sits on this object.
#include "framework/components/BaseEnvTindrelComponent.hpp"
#include "framework/components/Pool.hpp"
#include "framework/environment/BaseEnvironmentComponent.hpp"
#include "framework/layout/ItemNavigationPagesScrollComponent.hpp"

#include <memory>

namespace Tindrel::UI {

class NavigationPagesScrollComponent
        : public Components::BaseEnvTindrelComponent<Environment::BaseEnvironmentComponent> {
public:
    static constexpr std::size_t InitialDots = 3;

    // Palette colour types (the game's ColorPaletteType values); scene settings.
    int selectedColor = 0;
    int normalColor = 0;
    // Builds one dot (its object gets an ItemNavigationPagesScrollComponent); set by the scene
    // builder before the component wakes.
    Components::Pool<ItemNavigationPagesScrollComponent>::Template dotTemplate;

    void OnPagesChanged(int pages, int selected);

    int Selected() const { return _selected; }
    // The dots shown, in page order; empty before the component wakes.
    const std::vector<ItemNavigationPagesScrollComponent*>& Dots() const;

protected:
    void FirstInitialisation() override;

private:
    std::unique_ptr<Components::Pool<ItemNavigationPagesScrollComponent>> _pool;
    int _selected = -1;
};

}  // namespace Tindrel::UI
