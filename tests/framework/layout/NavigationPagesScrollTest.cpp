/*
 * Checks the row of dots that shows which page is current. IndicatorScene builds the component in
 * a full framework scene, gives it a dot template and two colour numbers, and runs one frame
 * before a test starts. The tests then report page counts and selections through OnPagesChanged
 * and read back colours, active dots and repaint counts.
 */
#include "framework/components/FrameworkSceneSupport.hpp"

#include "framework/layout/NavigationPagesScrollComponent.hpp"
#include "platform/engine/GameObject.hpp"

#include <gtest/gtest.h>

using namespace Tindrel::UI;
using Platform::Engine::GameObject;

namespace {

// Counts how often a dot is given a colour.
class CountingDot : public ItemNavigationPagesScrollComponent {
public:
    int applied = 0;

protected:
    // Counts the call and ignores the colour. Colors() reads the dots' Color() instead, so it does
    // not depend on this override.
    void ApplyColor(int) override { ++applied; }
};

struct IndicatorScene {
    Tindrel::Testing::FrameworkScene s;
    NavigationPagesScrollComponent* nav = nullptr;
    GameObject* row = nullptr;

    IndicatorScene() {
        s.Build([&](GameObject& root) {
            row = &root.AddChild("Dots");
            nav = &row->AddComponent<NavigationPagesScrollComponent>();
            nav->selectedColor = 7;
            nav->normalColor = 4;
            // Has to add a CountingDot, because the repaint test casts the dots to that type.
            nav->dotTemplate = [](GameObject& dot) { dot.AddComponent<CountingDot>(); };
        });
        s.Frame();
    }
    std::vector<int> Colors() const {
        std::vector<int> out;
        for (auto* d : nav->Dots())
            out.push_back(d->Color());
        return out;
    }
    // Spare dots stay in the row as inactive children, so ChildCount alone would give too many.
    int ActiveChildren() const {
        int n = 0;
        for (const auto& c : row->Children())
            n += c->ActiveSelf() ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST(NavigationPagesScroll, ShowsOneDotPerPageWithTheCurrentOneSelected) {
    IndicatorScene t;
    EXPECT_EQ(t.row->ChildCount(), 3u);  // made in advance
    EXPECT_EQ(t.ActiveChildren(), 0);
    t.nav->OnPagesChanged(3, 0);
    EXPECT_EQ(t.Colors(), (std::vector<int>{7, 4, 4}));
    t.nav->OnPagesChanged(3, 2);
    EXPECT_EQ(t.Colors(), (std::vector<int>{4, 4, 7}));
    EXPECT_EQ(t.nav->Selected(), 2);

    t.nav->OnPagesChanged(5, 2);  // more pages: the dots are remade, the selection shown again
    EXPECT_EQ(t.ActiveChildren(), 5);
    EXPECT_EQ(t.Colors(), (std::vector<int>{4, 4, 7, 4, 4}));
    t.nav->OnPagesChanged(2, 1);
    // Three of the five dots are switched off and kept for later use.
    EXPECT_EQ(t.ActiveChildren(), 2);
    EXPECT_EQ(t.Colors(), (std::vector<int>{4, 7}));
    EXPECT_EQ(t.row->ChildCount(), 5u);  // reused, never destroyed
}

TEST(NavigationPagesScroll, TheSameSelectionRepaintsNothing) {
    IndicatorScene t;
    t.nav->OnPagesChanged(3, 1);
    std::vector<int> before;
    // Taken after the first call, so its own painting is not counted against the two repeats
    // below.
    for (auto* d : t.nav->Dots())
        before.push_back(static_cast<CountingDot*>(d)->applied);
    t.nav->OnPagesChanged(3, 1);
    t.nav->OnPagesChanged(3, 1);
    for (std::size_t i = 0; i < t.nav->Dots().size(); ++i) {
        EXPECT_EQ(static_cast<CountingDot*>(t.nav->Dots()[i])->applied, before[i]);
    }
}
