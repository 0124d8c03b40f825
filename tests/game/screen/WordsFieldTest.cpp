// The word field in a real scene: the column choice of its layout, the cells of every level size
// the game has (3 to 8 letters, 3 to 12 words), the colours shown for a stored state, and the end
// states of the reveal, found and warning animations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/level/data/LetterData.hpp"
#include "game/screen/FieldSceneSupport.hpp"
#include "game/screen/field/LetterFieldComponent.hpp"
#include "game/screen/field/WordFieldComponent.hpp"
#include "game/screen/field/WordsFieldBuilder.hpp"
#include "game/screen/field/WordsListComponent.hpp"
#include "game/screen/field/WordsListLayout.hpp"
#include "framework/animations/TweenHelper.hpp"
#include "platform/tween/TweenManager.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::WordsField {
namespace {

using FieldTest::CellLook;
using FieldTest::FieldScene;
using FieldTest::LookOf;
using Platform::Engine::GameObject;
using Platform::Engine::Rect;
using Platform::Engine::Vector2;
using Theme::ColorPaletteType;
using Word::LetterFieldComponent;
using Word::WordFieldComponent;

// Puts an area of a chosen size on the scene's canvas and builds the words list inside it. A test
// passes words to the game's list, refreshes the view, and then reads cell rectangles, colours or
// data flags, running frames where an animation or a resize has to take effect. `list` and `area`
// point into the scene, which has to outlive them.
struct Field {
    FieldScene scene;
    List::WordsListComponent* list = nullptr;
    GameObject* area = nullptr;

    // The callback assigns both pointers while Build runs, so they are usable as soon as the
    // constructor returns. The size is set before the list is built.
    explicit Field(Vector2 size, WordsFieldSettings settings = PlainSettings()) {
        scene.Build([&](GameObject& canvas) {
            area = &canvas.AddChild("Area");
            area->Transform().SetSizeDelta(size);
            list = &BuildWordsList(*area, settings);
        });
    }
    // Settings that make expected cells easy to compute by hand: no padding, one cell of space
    // between columns, and a maximum of 1000 that the fields used with it do not reach. A field
    // 600 wide with columns of 3 and 5 letters then gives 600 / (3 + 1 + 5) = 66.7.
    static WordsFieldSettings PlainSettings() {
        WordsFieldSettings s;
        s.maxSizeElement = 1000;
        s.relativeSpacing = 1;
        s.padding = {0, 0, 0, 0};
        return s;
    }
    // The data has to be replaced before Refresh, which builds the view from it. Components
    // fetched through WordAt before this call may belong to another word afterwards, because words
    // and cells are pooled.
    void Show(const std::vector<std::u16string>& words) {
        scene.game->List().Init(words);
        list->Refresh();
    }
    List::WordsListLayout& Layout() { return *list->Layout(); }
    WordFieldComponent& WordAt(std::size_t i) { return *list->Words().at(i); }
    // A rectangle in the field's own units, from its top-left corner, y down.
    Rect RectOf(const Platform::Engine::RectTransform& rect) {
        // World y grows upwards and a rectangle's y is its bottom edge, so the distance from the
        // top is the field's top edge minus the rectangle's top edge. With a scale of 1, a field
        // from 0 to 150 and a cell from 100 to 150 give y = 0, the first row. Dividing by the
        // world scale takes the canvas scaling out of the result.
        Rect field = area->Transform().WorldBounds();
        Rect r = rect.WorldBounds();
        float unit = area->Transform().WorldScale();
        return Rect{(r.x - field.x) / unit, (field.y + field.height - r.y - r.height) / unit, r.width / unit,
                    r.height / unit};
    }
};

// `lengths` lists the words in the order they are shown, `widths` the longest word of each
// expected column in letters, and `cell` the expected side of a cell.
struct ColumnCase {
    const char* name;
    Vector2 field;
    std::vector<int> lengths;
    float maxSize;
    int columns, rows;
    std::vector<int> widths;
    float cell;
};

// Lengths 3 and 5 give AEE and BEEEE. The differing first letters keep words of equal length
// distinct. A length has to be at least 1, because the first letter is overwritten.
std::vector<std::u16string> WordsOfLengths(const std::vector<int>& lengths) {
    std::vector<std::u16string> words;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        std::u16string w(static_cast<std::size_t>(lengths[i]), u'E');
        w[0] = static_cast<char16_t>(u'A' + i);
        words.push_back(w);
    }
    return words;
}

TEST(WordsListLayout, ChoosesTheColumnsThatGiveTheLargestCell) {
    const ColumnCase cases[] = {
            // 3,3 | 4,5 in two columns: 600 / (1 + 3 + 5) beats 150 / 4 rows in one column.
            {"wide and low", {600, 150}, {3, 3, 4, 5}, 1000, 2, 2, {3, 5}, 600.0f / 9},
            {"tall and narrow", {200, 600}, {3, 3, 4, 5}, 1000, 1, 4, {5}, 40},
            // 14 cells wide and 3 rows: columns hold words 0-2, 3-5 and 6.
            {"seven words", {900, 150}, {4, 4, 4, 4, 4, 4, 4}, 1000, 3, 3, {4, 4, 4}, 50},
            // 350 / 7 equals 100 / 2: the tie keeps one column.
            {"tie keeps fewer columns", {350, 100}, {3, 3}, 1000, 1, 2, {3}, 50},
            {"never more than three columns",
             {5000, 100},
             {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
             1000,
             3,
             4,
             {3, 3, 3},
             25},
            {"the cell never exceeds the maximum", {1000, 1000}, {3, 4, 5}, 64, 1, 3, {5}, 64},
    };
    // The expected cell is the smallest of width / (letters across + gaps), height / rows and the
    // maximum. For the seven words, three columns give min(900 / 14, 150 / 3) = 50, two give
    // min(900 / 9, 150 / 4) = 37.5 and one gives 150 / 7 = 21.4, so three win. In the case of
    // twelve words, a fourth column would raise the cell from 25 to 33.3, which shows that the
    // limit of three holds.
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(c.name);
        WordsFieldSettings settings = Field::PlainSettings();
        settings.maxSizeElement = c.maxSize;
        Field field(c.field, settings);
        field.Show(WordsOfLengths(c.lengths));
        auto& layout = field.Layout();
        EXPECT_EQ(layout.Columns(), c.columns);
        EXPECT_EQ(layout.Rows(), c.rows);
        for (std::size_t k = 0; k < c.widths.size(); ++k) {
            EXPECT_EQ(layout.Widths()[k], c.widths[k]) << "column " << k;
        }
        EXPECT_NEAR(layout.SizeElement(), c.cell, 1e-3);
    }
}

TEST(WordsListLayout, FillsColumnByColumnFromTheTopLeftOfTheCentredBlock) {
    Field field({900, 150});
    field.Show(WordsOfLengths({4, 4, 4, 4, 4, 4, 4}));
    // Cell 50, block 50 x (2 + 12) = 700 wide, centred: starts at x 100; columns 250 apart.
    const Vector2 expected[] = {{100, 0}, {100, 50}, {100, 100}, {350, 0}, {350, 50}, {350, 100}, {600, 0}};
    for (std::size_t k = 0; k < 7; ++k) {
        Rect r = field.RectOf(field.WordAt(k).Transform());
        EXPECT_NEAR(r.x, expected[k].x, 0.01) << "word " << k;
        EXPECT_NEAR(r.y, expected[k].y, 0.01) << "word " << k;
        EXPECT_NEAR(r.width, 200, 0.01) << "word " << k;
        EXPECT_NEAR(r.height, 50, 0.01) << "word " << k;
    }
    // A shorter word in a wider column keeps square cells, aligned to the left of its row.
    field.area->Transform().SetSizeDelta({300, 600});
    field.Show(WordsOfLengths({3, 5}));
    ASSERT_EQ(field.Layout().Columns(), 1);
    Rect first = field.RectOf(field.WordAt(0).Letters()[0]->Transform());
    Rect second = field.RectOf(field.WordAt(1).Letters()[0]->Transform());
    EXPECT_NEAR(first.width, first.height, 0.01);
    EXPECT_NEAR(first.width, second.width, 0.01);
    EXPECT_NEAR(first.x, second.x, 0.01);
}

// Every level size the game ships: cells equal and square, inside the field, never overlapping,
// as large as fits (the block touches two sides of the field, or the cell is at its maximum),
// and large enough to read.
TEST(WordsListLayout, EveryLevelSizeFillsTheFieldWithReadableCells) {
    WordsFieldSettings settings;  // the game's own settings
    const Vector2 size{492, 380};
    // One field serves all 60 combinations, so the test also covers words and cells being reused
    // from one level size to the next.
    Field field(size, settings);
    // The padding is taken off here because the block can only grow to the inner area. The checks
    // that cells lie inside use the full size.
    const float innerW = size.x - settings.padding.Horizontal();
    const float innerH = size.y - settings.padding.Vertical();
    for (int letters = 3; letters <= 8; ++letters) {
        for (int count = 3; count <= 12; ++count) {
            SCOPED_TRACE(testing::Message() << count << " words of " << letters << " letters");
            field.Show(FieldTest::WordsOf(count, letters));
            ASSERT_EQ(field.list->Words().size(), static_cast<std::size_t>(count));
            std::vector<Rect> cells;
            for (WordFieldComponent* word : field.list->Words()) {
                ASSERT_EQ(word->Letters().size(), static_cast<std::size_t>(letters));
                for (LetterFieldComponent* letter : word->Letters()) {
                    cells.push_back(field.RectOf(letter->Transform()));
                }
            }
            const float side = cells.front().width;
            // The bounds start inverted, with left and top at the far edges and right and bottom
            // at 0, so the first cell sets all four.
            float left = size.x, top = size.y, right = 0, bottom = 0;
            for (const Rect& r : cells) {
                EXPECT_NEAR(r.width, side, 0.01);
                EXPECT_NEAR(r.height, side, 0.01);
                EXPECT_GE(r.x, -0.01);
                EXPECT_GE(r.y, -0.01);
                EXPECT_LE(r.x + r.width, size.x + 0.01);
                EXPECT_LE(r.y + r.height, size.y + 0.01);
                left = std::min(left, r.x);
                top = std::min(top, r.y);
                right = std::max(right, r.x + r.width);
                bottom = std::max(bottom, r.y + r.height);
            }
            // Visits each pair once. Two cells are apart when they are separated on at least one
            // axis, and the 0.01 lets neighbours share an edge. The largest level has 8 x 12 = 96
            // cells, or 4560 pairs.
            for (std::size_t a = 0; a < cells.size(); ++a) {
                for (std::size_t b = a + 1; b < cells.size(); ++b) {
                    const Rect& p = cells[a];
                    const Rect& q = cells[b];
                    bool apart = p.x + p.width <= q.x + 0.01 || q.x + q.width <= p.x + 0.01 ||
                                 p.y + p.height <= q.y + 0.01 || q.y + q.height <= p.y + 0.01;
                    ASSERT_TRUE(apart) << "cells " << a << " and " << b << " overlap";
                }
            }
            // If the block reached neither limit and the cell were below its maximum, a larger
            // cell would have fitted. One of the three conditions is enough, since the cells must
            // stay square.
            const bool fillsWidth = std::abs((right - left) - innerW) < 0.05f;
            const bool fillsHeight = std::abs((bottom - top) - innerH) < 0.05f;
            const bool atMaximum = std::abs(side - settings.maxSizeElement) < 0.01f;
            EXPECT_TRUE(fillsWidth || fillsHeight || atMaximum) << "block " << right - left << " x " << bottom - top;
            EXPECT_GE(side, 30.0f);
        }
    }
}

// A window resize changes the field's rectangle: by the next frame the words and their cells
// are laid out again for the new size, with letters sized to their cells.
TEST(WordsListLayout, FollowsTheFieldThroughAResize) {
    Field field({900, 150});
    field.Show(FieldTest::WordsOf(6, 5));
    // Three columns give min(900 / 17, 150 / 2) = 52.9, just above the 50 of two columns, whose
    // three rows share a height of 150.
    EXPECT_EQ(field.Layout().Columns(), 3);
    field.area->Transform().SetSizeDelta({250, 600});
    // A frame is run without calling Refresh, so the layout has to notice the changed rectangle by
    // itself.
    field.scene.Frame();
    EXPECT_EQ(field.Layout().Columns(), 1);
    EXPECT_NEAR(field.Layout().SizeElement(), 50, 1e-3);  // 250 / 5 letters, under 600 / 6 rows
    for (WordFieldComponent* word : field.list->Words()) {
        for (LetterFieldComponent* cell : word->Letters()) {
            Rect r = field.RectOf(cell->Transform());
            EXPECT_NEAR(r.width, 50, 0.01);
            EXPECT_LE(r.x + r.width, 250 + 0.01);
            EXPECT_LE(r.y + r.height, 600 + 0.01);
            // The font follows the cell at 0.62 of its side, here 31. A resize that moved the
            // cells but kept the old text size would fail on this line.
            EXPECT_NEAR(cell->LetterText()->FontSize(), 50 * 0.62f, 0.01);
        }
    }
}

TEST(WordsListComponent, ShowsTheStoredStateAtOnceAndFindsWordsAndLetters) {
    Field field({500, 300});
    auto& list = field.scene.game->List();
    list.Init(FieldTest::Words({u"CAT", u"ACT", u"TACT"}));
    // The state is put into the data before Refresh, as it would be for a level already in
    // progress. One word is found as a whole, and in another only the first letter is opened.
    list.Words()[0]->Select();
    list.Words()[2]->Letters()[0]->Open();
    field.list->Refresh();

    const CellLook found{ColorPaletteType::CorrectLetterFieldBackground, ColorPaletteType::LightedLetterFieldElement,
                         "C"};
    const CellLook revealed{ColorPaletteType::PreviewLetterFieldBackground, ColorPaletteType::PreviewLetterFieldElement,
                            "T"};
    const CellLook hidden{ColorPaletteType::EmptyLetterFieldBackground, ColorPaletteType::Empty, ""};
    EXPECT_EQ(LookOf(*field.WordAt(0).Letters()[0]), found);
    EXPECT_EQ(LookOf(*field.WordAt(2).Letters()[0]), revealed);
    EXPECT_EQ(LookOf(*field.WordAt(2).Letters()[1]), hidden);
    EXPECT_EQ(LookOf(*field.WordAt(1).Letters()[2]), hidden);
    // A stored state is applied directly. Were it animated, a reopened level would replay its
    // finds.
    EXPECT_FALSE(field.scene.tweens.IsTweening(field.WordAt(0).Letters()[0]->BackgroundSetter()));
    // The colours are the palette's.
    EXPECT_EQ(field.WordAt(0).Letters()[0]->BackgroundSetter()->AppliedColor(),
              field.scene.ColorOf(ColorPaletteType::CorrectLetterFieldBackground));

    EXPECT_EQ(field.list->FindWord(list.Words()[1].get()), &field.WordAt(1));
    EXPECT_EQ(field.list->FindWord(nullptr), nullptr);
    // The lookup goes by the identity of the data object and not by its character. This is the
    // last T of TACT, and ACT, which has a T of its own, returns null for it.
    Data::LetterData* letter = list.Words()[2]->Letters()[3].get();
    EXPECT_EQ(field.WordAt(2).FindLetter(letter), field.WordAt(2).Letters()[3]);
    EXPECT_EQ(field.WordAt(1).FindLetter(letter), nullptr);
    EXPECT_EQ(field.WordAt(2).Word(), u"TACT");

    // A new level returns the words and their cells to the pools and takes them anew.
    list.Init(FieldTest::Words({u"DOG", u"GOD"}));
    field.list->Refresh();
    EXPECT_EQ(field.list->Words().size(), 2u);
    // In the level before, the first cell of the first word wore the found look. A cell that comes
    // back from the pool with a leftover look fails here.
    EXPECT_EQ(LookOf(*field.WordAt(0).Letters()[0]), hidden);
}

TEST(LetterFieldComponent, OpenRevealsTheLetterOnceAndEndsRevealed) {
    Field field({500, 300});
    field.Show(FieldTest::Words({u"CAT"}));
    LetterFieldComponent& cell = *field.WordAt(0).Letters()[0];
    Data::LetterData& letter = *cell.LetterData();

    auto open = cell.AnimationOpen(0.5f);
    // The raw value changes as soon as the animation is requested, while IsOpened stays false
    // until it ends. Code that needs the stored result and code that follows the display therefore
    // read different things.
    EXPECT_TRUE(letter.Opened().RawValue());
    EXPECT_FALSE(letter.IsOpened());
    EXPECT_EQ(cell.LetterText()->GetText(), "C");
    EXPECT_EQ(cell.LetterText()->Transform().LocalScale().x, 0.0f);
    // Asked again while it runs: nothing new.
    auto again = cell.AnimationOpen(0.5f);
    // A repeated request yields a tween of almost no length instead of a restart, so the caller
    // still receives something it can handle like any other animation.
    EXPECT_LT(again.Duration(), 0.01f);
    // Halfway through the 0.5 s. The later run of 0.3 s brings the total to 0.55 s, just past the
    // end.
    field.scene.Run(0.25f);
    EXPECT_FALSE(letter.IsOpened());
    // The letter fades in in its own colour.
    const auto mid = cell.TextSetter()->AppliedColor();
    const auto full = field.scene.ColorOf(ColorPaletteType::PreviewLetterFieldElement);
    // Setting both alphas to 1 compares the colour alone; the fade is checked separately by the
    // two bounds on `a`.
    EXPECT_EQ(mid.WithAlpha(1), full.WithAlpha(1));
    EXPECT_GT(mid.a, 0.1f);
    EXPECT_LT(mid.a, 0.9f);
    field.scene.Run(0.3f);
    EXPECT_TRUE(letter.IsOpened());
    EXPECT_FALSE(open.IsActive());
    EXPECT_EQ(LookOf(cell), (CellLook{ColorPaletteType::PreviewLetterFieldBackground,
                                      ColorPaletteType::PreviewLetterFieldElement, "C"}));
    EXPECT_FLOAT_EQ(cell.LetterText()->Transform().LocalScale().x, 1.0f);
    EXPECT_EQ(cell.TextSetter()->AppliedColor(), field.scene.ColorOf(ColorPaletteType::PreviewLetterFieldElement));
    EXPECT_LT(cell.AnimationOpen(0.5f).Duration(), 0.01f);
}

TEST(WordFieldComponent, FoundAfterAHintMarksTheWordAndEndsInTheFoundColours) {
    Field field({500, 300});
    field.Show(FieldTest::Words({u"CAT", u"DOG"}));
    WordFieldComponent& word = field.WordAt(0);
    Data::WordData& data = *word.WordData();

    auto found = word.AnimationCorrect();
    // The word stops being selectable at once, which keeps it from being found twice while the
    // animation runs. IsSelected turns true only at the end.
    EXPECT_FALSE(data.CanSelect());
    EXPECT_FALSE(data.IsSelected());
    // Each letter takes 0.5 s and starts 0.05 s after the one before it. The third letter of CAT
    // starts at 0.1 s and ends at 0.6 s, so the runs of 0.3 s and 0.35 s stop before and after the
    // end.
    EXPECT_NEAR(found.Duration(), 0.5f + 2 * 0.05f, 1e-4);
    EXPECT_LT(word.AnimationCorrect().Duration(), 0.01f);  // already being found
    field.scene.Run(0.3f);
    EXPECT_FALSE(data.IsSelected());
    field.scene.Run(0.35f);
    EXPECT_TRUE(data.IsSelected());
    for (LetterFieldComponent* cell : word.Letters()) {
        // No letter was opened on its own here: finding the word also opens its letters in the
        // data.
        EXPECT_TRUE(cell->LetterData()->IsOpened());
        EXPECT_EQ(LookOf(*cell).background, ColorPaletteType::CorrectLetterFieldBackground);
        EXPECT_EQ(LookOf(*cell).text, ColorPaletteType::LightedLetterFieldElement);
        EXPECT_FLOAT_EQ(cell->Transform().LocalScale().x, 1.0f);
    }
    EXPECT_EQ(word.Letters()[2]->LetterText()->GetText(), "T");
    // The other word is untouched.
    EXPECT_EQ(LookOf(*field.WordAt(1).Letters()[0]).background, ColorPaletteType::EmptyLetterFieldBackground);
}

TEST(WordFieldComponent, RunnerMarksTheWordNowAndPlaysTheAnimationTaggedWithItsTarget) {
    Field field({500, 300});
    field.Show(FieldTest::Words({u"CAT"}));
    WordFieldComponent& word = field.WordAt(0);
    Data::WordData& data = *word.WordData();
    int target = 0;
    std::vector<bool> selectedAtEnd;

    // The work is split in two: creating the runner marks the word in the data, and calling it
    // starts the animation. A caller can thus delay the animation without the find being lost.
    auto runner = word.RunnerAnimationCorrect(&target, [&] { selectedAtEnd.push_back(data.IsSelected()); });
    EXPECT_TRUE(data.Selected().RawValue());  // saved as found before anything has moved
    EXPECT_FALSE(data.IsSelected());
    // If this second runner did anything, its callback would add false to the list, and the later
    // comparison with a single true would fail.
    auto second = word.RunnerAnimationCorrect(&target, [&] { selectedAtEnd.push_back(false); });
    second();  // the word is being found already: does nothing
    EXPECT_FALSE(field.scene.tweens.IsTweening(&target));

    runner();
    EXPECT_TRUE(field.scene.tweens.IsTweening(&target));
    // The target's owner completes it at once (as a screen does when it is disabled).
    Tindrel::Animations::TweenHelper::FullComplete(field.scene.tweens, &target);
    // The callback already sees the word as selected, so code that runs at the end can rely on the
    // final state.
    EXPECT_EQ(selectedAtEnd, std::vector<bool>{true});
    EXPECT_TRUE(data.IsSelected());
    EXPECT_EQ(LookOf(*word.Letters()[1]).background, ColorPaletteType::CorrectLetterFieldBackground);
    // The time in which the animation would have ended by itself passes here. Completing it early
    // must not lead to a second callback.
    field.scene.Run(1.0f);
    EXPECT_EQ(selectedAtEnd.size(), 1u);
}

TEST(WordFieldComponent, WarningFlashesAndReturnsToTheFoundColours) {
    Field field({500, 300});
    field.scene.game->List().Init(FieldTest::Words({u"CAT"}));
    field.scene.game->List().Words()[0]->Select();
    field.list->Refresh();
    WordFieldComponent& word = field.WordAt(0);

    auto warning = word.AnimationWarning();
    // The warning uses the same stagger as the found animation: 0.5 s a letter and 0.05 s between
    // starts, 0.6 s in all. The runs of 0.32 s and 0.4 s add up to 0.72 s, past the end.
    EXPECT_NEAR(warning.Duration(), 0.5f + 2 * 0.05f, 1e-4);
    field.scene.Run(0.32f);
    // Mid-flash the first cell wears the warning colour.
    EXPECT_EQ(word.Letters()[0]->BackgroundSetter()->PreparedColorType(),
              ColorPaletteType::WarningLetterFieldBackground);
    field.scene.Run(0.4f);
    EXPECT_FALSE(warning.IsActive());
    for (LetterFieldComponent* cell : word.Letters()) {
        EXPECT_EQ(LookOf(*cell).background, ColorPaletteType::CorrectLetterFieldBackground);
        EXPECT_FLOAT_EQ(cell->Transform().LocalScale().x, 1.0f);
        // Checks the colour really on screen as well as its palette type, since a fade could stop
        // short of its target while the type is already right.
        EXPECT_EQ(cell->BackgroundSetter()->AppliedColor(),
                  field.scene.ColorOf(ColorPaletteType::CorrectLetterFieldBackground));
    }
}

TEST(WordFieldComponent, AWordReturnedToItsPoolIgnoresTheEndOfItsOldAnimation) {
    Field field({500, 300});
    field.Show(FieldTest::Words({u"CAT"}));
    int target = 0;
    int completions = 0;
    auto runner = field.WordAt(0).RunnerAnimationCorrect(&target, [&] { ++completions; });
    runner();
    // A new level replaces the words while the animation runs.
    field.Show(FieldTest::Words({u"DOG"}));
    // Longer than the 0.6 s that the old animation needed, so its end would have arrived by now.
    field.scene.Run(1.0f);
    EXPECT_EQ(completions, 0);
    // DOG may be shown by the very component that was animating CAT. If the old ending still
    // reached it, the new word would count as found without being played.
    EXPECT_FALSE(field.scene.game->List().Words()[0]->IsSelected());
    EXPECT_EQ(LookOf(*field.WordAt(0).Letters()[0]).background, ColorPaletteType::EmptyLetterFieldBackground);
}

}  // namespace
}  // namespace Lantrove::GameSystem::Screens::Game::Components::WordsField
