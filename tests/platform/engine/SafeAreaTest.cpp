#include "EngineFixture.hpp"

using namespace EngineTest;

TEST(SafeArea, IsTheWholeScreenUntilInsetsAreSet) {
    Application app{540, 960};
    EXPECT_EQ(app.SafeArea(), (Rect{0, 0, 540, 960}));
    app.SetScreenSize(800, 600);
    EXPECT_EQ(app.SafeArea(), (Rect{0, 0, 800, 600}));
}

TEST(SafeArea, IsTheScreenLessTheInsetsMeasuredFromTheBottomLeft) {
    Application app{540, 960};
    app.SetSafeAreaInsets({10, 20, 88, 68});
    EXPECT_EQ(app.SafeArea(), (Rect{10, 68, 510, 804}));
    app.SetScreenSize(600, 1000);  // the insets stay, the area follows the screen
    EXPECT_EQ(app.SafeArea(), (Rect{10, 68, 570, 844}));
    app.SetSafeAreaInsets({400, 400, 700, 700});  // insets larger than the screen: an empty area
    Rect r = app.SafeArea();
    EXPECT_EQ(r.width, 0);
    EXPECT_EQ(r.height, 0);
    EXPECT_GE(r.x, 0);
    EXPECT_LE(r.y, 1000);
}
