// The word field and the preview drawn by the software renderer with the shipped art and
// palettes, in both themes: the cells wear their palette colours on screen, and the frame is
// saved as a picture (field_preview_<theme>.png in the test temporary folder, named in the
// output) to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "game/level/data/WordData.hpp"
#include "game/screen/FieldSceneSupport.hpp"
#include "game/screen/field/LetterFieldComponent.hpp"
#include "game/screen/field/WordFieldComponent.hpp"
#include "game/screen/field/WordsFieldBuilder.hpp"
#include "game/screen/field/WordsListComponent.hpp"
#include "game/screen/preview/LetterPreviewWordComponent.hpp"
#include "game/screen/preview/PreviewWordBuilder.hpp"
#include "game/screen/preview/PreviewWordComponent.hpp"
#include "game/theme/ImageSetColorFromPaletteComponent.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/OffscreenTarget.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/ResourceCache.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Pixel;
using Theme::ColorPaletteType;

// Compares red, green and blue only; alpha is ignored. Each float channel is scaled to 0..255 and
// rounded to nearest, so 0.5 becomes 128, and with the default tolerance a pixel value from 120 to
// 136 passes.
bool Near(Pixel p, Platform::Engine::Color c, int tolerance = 8) {
    auto channel = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
    return std::abs(p.r - channel(c.r)) <= tolerance && std::abs(p.g - channel(c.g)) <= tolerance &&
           std::abs(p.b - channel(c.b)) <= tolerance;
}

// Puts the sampled pixel into the failure text, since a failed Near only reports false.
std::string Describe(Pixel p) {
    return "(" + std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + ")";
}

// The parameter is the theme index passed to the scene's constructor.
class FieldRender : public testing::TestWithParam<int> {};

TEST_P(FieldRender, CellsShowTheirPaletteColoursOnScreen) {
    const int theme = GetParam();
    FieldTest::FieldScene scene(theme);
    WordsField::List::WordsListComponent* list = nullptr;
    DialPanel::Preview::PreviewWordComponent* preview = nullptr;
    // The callback fills list and preview, so both pointers are usable only once Build has
    // returned.
    scene.Build([&](GameObject& canvas) {
        GameObject& background = canvas.AddChild("Background");
        background.Transform().Stretch();
        background.AddComponent<Platform::Engine::Image>();
        background.AddComponent<Theme::ImageSetColorFromPaletteComponent>(ColorPaletteType::SimpleBackground);
        GameObject& fieldArea = canvas.AddChild("FieldArea");
        fieldArea.Transform().SetSizeDelta({492, 400});
        fieldArea.Transform().SetAnchoredPosition({0, 200});
        WordsField::WordsFieldSettings settings;
        settings.maxSizeElement = 75;
        list = &WordsField::BuildWordsList(fieldArea, settings);
        GameObject& previewArea = canvas.AddChild("PreviewArea");
        previewArea.Transform().SetSizeDelta({420, 60});
        previewArea.Transform().SetAnchoredPosition({0, -60});
        preview = &DialPanel::BuildPreviewWord(previewArea);
    });
    auto& words = scene.game->List();
    // The words end up in the states sampled below: 0 and 3 are selected, 5 has just its first two
    // letters opened, and 1 stays untouched. Refresh follows these changes to the data, and the
    // samples rely on the list keeping the same word order.
    words.Init(FieldTest::Words({u"ROSE", u"SORE", u"ORE", u"ROE", u"EROS", u"ROSES", u"SORES", u"OSE"}));
    words.Words()[0]->Select();
    words.Words()[3]->Select();
    words.Words()[5]->Letters()[0]->Open();
    words.Words()[5]->Letters()[1]->Open();
    list->Refresh();
    preview->ChangeWord(u"SOR");

    // The target's size is tied to the sampling arithmetic below: half of 540 and 960 gives the
    // centre (270, 480). Change them together.
    Platform::Engine::OffscreenTarget target(540, 960);
    Platform::Engine::ResourceCache cache(ThemeTest::AssetsRoot());
    Platform::Engine::Renderer renderer(target.Renderer(), cache);
    scene.Frame();
    renderer.Draw(scene.app);
    scene.Frame();
    renderer.Draw(scene.app);
    // The theme number in the name keeps the two parameter runs from overwriting each other's
    // picture.
    const std::string name =
            (std::filesystem::path(::testing::TempDir()) / ("field_preview_" + std::to_string(theme) + ".png"))
                    .string();
    // Saved before the colour checks, so the picture is there to look at even when one of them
    // fails.
    EXPECT_TRUE(target.SavePng(name));
    std::cout << "the frame is in " << name << "\n";

    // A point on the face of a cell, left of its letter, in target pixels.
    auto face = [&](const WordsField::Word::LetterFieldComponent& cell) {
        // World units have their origin at the screen centre with y upwards, while pixels start at
        // the top left with y downwards. Ten units span the 960 pixel height, 96 pixels each, so
        // the world point (1, 1) lands on pixel (366, 384). Sampling at 16% of the width keeps
        // clear of the glyph in the middle.
        Platform::Engine::Rect r = cell.Transform().WorldBounds();
        const float pixelsPerUnit = 960.0f / 10.0f;
        float x = (r.x + r.width * 0.16f) * pixelsPerUnit + 270.0f;
        float y = 480.0f - (r.y + r.height * 0.5f) * pixelsPerUnit;
        return target.At(static_cast<int>(x), static_cast<int>(y));
    };
    const auto& field = list->Words();
    // One sample per state: a letter of a selected word, one of an untouched word, an opened
    // letter of an unsolved word, and a preview letter. The last two are expected to share a
    // palette colour.
    Pixel found = face(*field[0]->Letters()[1]);
    Pixel hidden = face(*field[1]->Letters()[1]);
    Pixel hinted = face(*field[5]->Letters()[0]);
    Pixel spelled = face(*preview->Letters()[0]);
    EXPECT_TRUE(Near(found, scene.ColorOf(ColorPaletteType::CorrectLetterFieldBackground))) << Describe(found);
    EXPECT_TRUE(Near(hidden, scene.ColorOf(ColorPaletteType::EmptyLetterFieldBackground))) << Describe(hidden);
    EXPECT_TRUE(Near(hinted, scene.ColorOf(ColorPaletteType::PreviewLetterFieldBackground))) << Describe(hinted);
    EXPECT_TRUE(Near(spelled, scene.ColorOf(ColorPaletteType::PreviewLetterFieldBackground))) << Describe(spelled);
    // Between two cells of a found word the background shows through, darkened at most by the
    // soft shadows of the two cells beside it.
    const auto& a = field[0]->Letters()[0]->Transform().WorldBounds();
    // The sample sits at the right edge of the first cell, at half its height, using the same 96
    // pixels per unit mapping as above.
    int gx = static_cast<int>((a.x + a.width) * 96.0f + 270.0f);
    int gy = static_cast<int>(480.0f - (a.y + a.height * 0.5f) * 96.0f);
    const Pixel gap = target.At(gx, gy);
    const Platform::Engine::Color back = scene.ColorOf(ColorPaletteType::SimpleBackground);
    const Platform::Engine::Color shadow = scene.ColorOf(ColorPaletteType::Shadow);
    // Two overlapping shadows let (1 - a) squared of the background through: with an alpha of 0.2
    // that is 0.64, so the darkening is at most 0.36.
    const float darkest = 1 - (1 - shadow.a) * (1 - shadow.a);
    // Accepts a channel from the fully shadowed blend up to the plain background, with 8 levels of
    // slack at both ends. This presumes a shadow colour no lighter than the background.
    auto within = [&](int value, float b, float sh) {
        const float lo = 255.0f * (b * (1 - darkest) + sh * darkest);
        return value >= static_cast<int>(lo) - 8 && value <= static_cast<int>(255.0f * b) + 8;
    };
    EXPECT_TRUE(within(gap.r, back.r, shadow.r) && within(gap.g, back.g, shadow.g) && within(gap.b, back.b, shadow.b))
            << Describe(gap);
    // The wider tolerance demands a clear difference: at least one channel must be more than 24
    // levels away from the found cell's colour.
    EXPECT_FALSE(Near(gap, scene.ColorOf(ColorPaletteType::CorrectLetterFieldBackground), 24)) << Describe(gap);
}

INSTANTIATE_TEST_SUITE_P(Themes, FieldRender, testing::Values(0, 1));

}  // namespace
}  // namespace Lantrove::GameSystem::Screens::Game::Components

namespace Lantrove::GameSystem::Screens::Game::Components {
namespace {

// The sounds the builders name are shipped (a misspelt path would play nothing, quietly).
TEST(FieldSounds, TheBuildersNameShippedSounds) {
    // Default-constructed settings, so the paths checked are the ones used when a caller overrides
    // nothing.
    const DialPanel::PreviewWordSettings preview;
    const WordsField::WordsFieldSettings field;
    for (const std::string& path :
         {field.correctSound, preview.correctSound, preview.extraSound, preview.warningSound, preview.mistakeSound}) {
        EXPECT_FALSE(path.empty());
        // Paths must be relative to the assets root, because joining an absolute path would
        // discard the root. A missing file yields false here and fails the check with its path
        // printed.
        EXPECT_TRUE(std::filesystem::is_regular_file(ThemeTest::AssetsRoot() / path)) << path;
    }
}

}  // namespace
}  // namespace Lantrove::GameSystem::Screens::Game::Components
