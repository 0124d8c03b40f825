// The game controller on the real game screen, headless: the real scene with its field, dial,
// preview, meter and buttons, the real tweens stepped by the frames, a fixed clock, and words
// spelled on the dial (through its façade, and once by pointer drags over the tiles).
#include "framework/screens/ScreensController.hpp"
#include "game/GameRootSupport.hpp"
#include "game/core/EnvironmentComponent.hpp"
#include "game/app/GameRoot.hpp"
#include "game/app/GameScenes.hpp"
#include "game/content/Utf16.hpp"
#include "game/data/Storage.hpp"
#include "game/dialogs/SimpleDialogController.hpp"
#include "game/level/data/CurrentGameData.hpp"
#include "game/dialogs/complete/SimpleCompleteLevelDialogController.hpp"
#include "game/level/GameController.hpp"
#include "game/online/analytics/MetricaHelper.hpp"
#include "game/screen/controls/CountHintsComponent.hpp"
#include "game/screen/controls/HintGameButtonComponent.hpp"
#include "game/screen/dial/ConnectorWordDialPanelComponent.hpp"
#include "game/screen/dial/DialPanelComponent.hpp"
#include "game/screen/dial/LetterWordDialPanelComponent.hpp"
#include "game/screen/dial/WordDialPanelComponent.hpp"
#include "game/screen/extra/ExtraBadgeContainerComponent.hpp"
#include "game/screen/field/LetterFieldComponent.hpp"
#include "game/screen/field/WordFieldComponent.hpp"
#include "game/screen/field/WordsListComponent.hpp"
#include "game/screen/field/WordsListInstaller.hpp"
#include "game/system/DialogsOpenerComponent.hpp"
#include "game/system/ScreensOpenerComponent.hpp"
#include "game/theme/LocaleText.hpp"
#include "platform/di/ContextComponent.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/ResourceCache.hpp"
#include "platform/store/PreferencesStore.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Lantrove::GameSystem::Screens::Game {
namespace {

using namespace Platform::Engine;
using Platform::Services::AnalyticsParams;

// Every event with its parameters.
struct EventLog final : Platform::Services::IEventProfileAnalytics {
    // Holds a copy of the parameters, because the report only lends a pointer to them.
    struct Event {
        std::string name;
        AnalyticsParams params;
    };
    std::vector<Event> events;
    void ReportEvent(const std::string& name, const AnalyticsParams* params) override {
        // An event without parameters is stored with an empty set, so later lookups need no null
        // check.
        events.push_back({name, params != nullptr ? *params : AnalyticsParams{}});
    }
    void ReportProfileAttribute(const std::string&, double) override {}
    void ReportProfileAttribute(const std::string&, const std::string&) override {}
    void ReportProfileAttribute(const std::string&, bool) override {}

    // Matches the whole name, so game_complete_pack does not also count game_complete_pack_0.
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& e : events) {
            n += e.name == name ? 1 : 0;
        }
        return n;
    }
    // The text parameter `key` of every event `name`, in order.
    std::vector<std::string> Texts(const std::string& name, const std::string& key) const {
        std::vector<std::string> out;
        for (const auto& e : events) {
            if (e.name != name) {
                continue;
            }
            const auto* v = e.params.Find(key);
            // A missing parameter, or one that is not text, becomes "-". The list so keeps one
            // entry per event, and a gap shows in the comparison instead of shifting the entries
            // after it.
            out.push_back(v != nullptr && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : "-");
        }
        return out;
    }
};

struct GameControllerTest : ::testing::Test {
    TempDir data;
    Platform::Store::PreferencesStore prefs{""};
    std::unique_ptr<Application> application = std::make_unique<Application>(540, 960);
    std::unique_ptr<ResourceCache> assets;
    std::unique_ptr<App::GameRoot> root;
    EventLog log;
    std::unique_ptr<Helpers::MetricaHelper::Binding> binding;
    // The pools' warm-up work a frame (0: one item a frame), and the frames run once the game
    // scene is active before Start returns.
    double warmupSeconds = App::GameRootSettings{}.poolWarmupSeconds;
    int settleFrames = 40;

    // Starts the game with `records` (key, JSON text) in the store.
    void Start(const std::vector<std::pair<std::string, std::string>>& records = {}) {
        data.Write("remote_config.json", R"({"group": "b"})");
        prefs.SetString("lang", "en");
        for (const auto& [key, value] : records) {
            prefs.SetString(key, value);
        }
        auto settings = GameTest::CachedRootSettings(data.Path(), assets);
        settings.poolWarmupSeconds = warmupSeconds;
        root = std::make_unique<App::GameRoot>(Engine(), prefs, settings);
        root->Clock().Set(Platform::Core::DateTime(2026, 12, 24, 12, 0, 0));
        root->Start();
        for (int i = 0; i < 600 && Engine().ActiveScene().Name() != App::GameSceneName; ++i) {
            Frames(1);
        }
        ASSERT_EQ(Engine().ActiveScene().Name(), App::GameSceneName);
        Frames(settleFrames);
        binding = std::make_unique<Helpers::MetricaHelper::Binding>(Helpers::MetricaServices{&log, nullptr, nullptr});
    }
    void TearDown() override { Stop(); }
    void Stop() {
        binding.reset();
        if (application != nullptr) {
            Engine().ActiveScene().DestroyAll();
        }
        root.reset();
    }
    // A fresh game over an emptied store, started with `records`.
    void Restart(const std::vector<std::pair<std::string, std::string>>& records) {
        Stop();
        log.events.clear();
        application = std::make_unique<Application>(540, 960);
        prefs.DeleteAll();
        Start(records);
    }
    Application& Engine() { return *application; }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Engine().Step(1.0 / 60.0);
        }
    }
    GameObject& Find(const char* path) {
        GameObject* o = Engine().ActiveScene().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    Lantrove::Data::Player::PlayerData& Player() {
        return Find("Environment").GetComponent<Environment::EnvironmentComponent>()->Storage()->Player();
    }
    ScreensOpenerComponent& Opener() { return *Find("Canvas/Screens").GetComponent<ScreensOpenerComponent>(); }
    GameController& Controller() { return *Find("Canvas/Screens/Game").GetComponent<GameController>(); }
    Data::CurrentGameData& Game() { return *Controller().CurrentGame(); }
    Components::DialPanel::DialPanelComponent& Dial() {
        return *Find("Canvas/Screens/Game").GetComponentInChildren<Components::DialPanel::DialPanelComponent>();
    }
    Components::WordsField::List::WordsListComponent& Field() {
        return *Find("Canvas/Screens/Game").GetComponentInChildren<Components::WordsField::List::WordsListComponent>();
    }
    // The field's pool of words (bound in the field's own context).
    Components::WordsField::List::WordsListComponent::WordPool& FieldPool() {
        auto* field = Find("Canvas/Screens/Game")
                              .GetComponentInChildren<Components::WordsField::List::WordsListComponent>(true);
        auto* context = field->Object().GetComponent<Platform::DI::ObjectContext>();
        return *context->GetContainer()->Resolve<Components::WordsField::List::WordsListComponent::WordPool>();
    }
    // What the field shows: per word its text, and per letter cell where it is and its colours.
    struct ShownLetter {
        std::u16string word;
        float x, y, width, height;
        Lantrove::Theme::ColorPaletteType background, text;
        bool active;
        bool operator==(const ShownLetter&) const = default;
    };
    std::vector<ShownLetter> ShownField() {
        std::vector<ShownLetter> shown;
        for (const auto* word : Field().Words()) {
            for (const auto* letter : word->Letters()) {
                const Rect r = letter->Object().Transform().WorldBounds();
                shown.push_back({word->Word(), r.x, r.y, r.width, r.height, letter->BackgroundType(),
                                 letter->TextType(), letter->Object().ActiveInHierarchy()});
            }
        }
        return shown;
    }
    Dialogs::SimpleDialogController& SimpleDialog() {
        return *dynamic_cast<Dialogs::SimpleDialogController*>(
                Find("Canvas/Dialogs").GetComponent<DialogsOpenerComponent>()->SimpleDialog());
    }
    bool OnGameScreen() {
        return Find("Canvas/Screens").GetComponent<Tindrel::GameSystem::ScreensController>()->CurrentScreen() ==
               static_cast<Tindrel::GameSystem::IScreenController*>(&Controller());
    }

    void Open(int pack, int level) {
        Opener().OpenGameScreen({0.5f, 0.5f}, GameMode::Pack, pack, level);
        // Gives the transition a second to finish. The checks after it stop Open early if the
        // level did not come up.
        Frames(60);
        ASSERT_TRUE(OnGameScreen());
        ASSERT_NE(Game().LevelPresetData(), nullptr);
    }
    // Spells `word` on the dial and lets it go (the dial's own submission path).
    void Spell(const std::u16string& word) {
        // No frame passes between the two calls, so the word is judged at once. The animations
        // that follow need the caller to step frames.
        Dial().ChangeWord(word);
        Dial().CompleteWord();
    }
    // The word has to be in the level, because the result of the search is dereferenced. The
    // reference belongs to the current game, so ask again after the level is reopened.
    const Data::WordData& Word(const std::u16string& text) { return *Game().List().FindWord(text); }

    // The screen point of the first free tile carrying each letter of `word`, in order.
    std::vector<Vector2> TilePoints(const std::u16string& word) {
        auto tiles = Find("Canvas/Screens/Game")
                             .GetComponentsInChildren<Components::DialPanel::Panel::LetterWordDialPanelComponent>();
        // Marks tiles already taken, so that a letter occurring twice in a word gets two different
        // tiles.
        std::vector<bool> used(tiles.size(), false);
        std::vector<Vector2> points;
        for (char16_t c : word) {
            for (std::size_t i = 0; i < tiles.size(); ++i) {
                if (!used[i] && tiles[i]->Letter() == c) {
                    used[i] = true;
                    points.push_back(
                            Engine().MainCamera().WorldToScreen(tiles[i]->Object().Transform().WorldBounds().Center()));
                    break;
                }
            }
        }
        // A letter with no free tile adds no point, so a shorter list means the dial cannot spell
        // the word.
        EXPECT_EQ(points.size(), word.size());
        return points;
    }
    // Presses on the first tile, drags through the others in small steps and releases.
    void Drag(const std::u16string& word) {
        // The points are all worked out before the press, so the drag follows the tiles as they
        // lay at rest.
        const auto points = TilePoints(word);
        if (points.empty()) {
            return;
        }
        Engine().QueuePointerDown(points[0]);
        Frames(1);
        for (std::size_t i = 1; i < points.size(); ++i) {
            // t runs 0.25, 0.5, 0.75, 1, so the last move lands exactly on the next tile. Each
            // move has its own frame for the dial to handle it. OUR takes 1 + 2 * 4 + 1 = 10
            // frames with the press and the release.
            for (int step = 1; step <= 4; ++step) {
                const float t = step / 4.0f;
                Engine().QueuePointerMove(points[i - 1] + (points[i] - points[i - 1]) * t);
                Frames(1);
            }
        }
        Engine().QueuePointerUp(points.back());
        Frames(1);
    }
};

TEST_F(GameControllerTest, DraggingOverTheTilesFindsTheWordsAndTheLastFoundAnimationCompletesTheLevel) {
    Start();
    Open(0, 0);
    ASSERT_EQ(Game().List().Words().size(), 3u);
    EXPECT_EQ(log.Texts("game_start_level", "type_start"), std::vector<std::string>{"new"});
    EXPECT_EQ(Player().Stat().PacksLevelsStat().CountStartedLevels(), 1);

    Drag(u"OUR");
    Frames(120);
    EXPECT_TRUE(Word(u"OUR").IsSelected()) << ::testing::PrintToString(log.Texts("game_select_word", "result"));
    Drag(u"YOU");
    Frames(120);
    EXPECT_TRUE(Word(u"YOU").IsSelected());
    // Two of three words are found, so the level has a saved record now; completing it has to
    // remove that record again.
    EXPECT_TRUE(Player().HasInfoLevelProgress(GameMode::Pack, 0, 0));

    Drag(u"YOUR");
    // Decided and saved at once; the level completes only when the found animation has ended.
    EXPECT_FALSE(Word(u"YOUR").CanSelect());
    EXPECT_FALSE(Game().IsStartedCompletingLevel());
    // A second and a half, enough for the found animation to end and start the completion.
    Frames(90);
    EXPECT_TRUE(Game().IsStartedCompletingLevel());
    EXPECT_EQ(log.Texts("game_select_word", "result"), (std::vector<std::string>{"select", "select", "select"}));
    EXPECT_EQ(log.Count("game_complete_first_level"), 1);
    EXPECT_EQ(log.Count("game_complete_level"), 1);
    // The stored number is the next level to play, so finishing level 0 of pack 0 moves it from 0
    // to 1.
    EXPECT_EQ(Player().PacksProgress().GetCurrentLevel(0), 1);
    EXPECT_EQ(Player().Stat().PacksLevelsStat().CountCompletedLevels(), 1);
    EXPECT_EQ(Player().Stat().PacksLevelsStat().CountFoundWords(), 3);
    EXPECT_FALSE(Player().GetLevelProgress(GameMode::Pack, 0, 0).IsObject());
    EXPECT_TRUE(Player().Common().IsNotCylon());
    // The screen clears and the pack's completion dialog opens over it with the level.
    Frames(120);
    EXPECT_TRUE(OnGameScreen());
    // Searched on the scene directly and not through the fixture's Find, so that a missing dialog
    // ends the test at the null check.
    auto* complete = Engine().ActiveScene().Find("Canvas/Dialogs/SimpleCompleteLevel");
    ASSERT_NE(complete, nullptr);
    auto* dialog = complete->GetComponent<GameSystem::Dialogs::CompleteLevel::SimpleCompleteLevelDialogController>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->Shown());
    EXPECT_EQ(dialog->Data().PackId, 0);
    EXPECT_EQ(dialog->Data().Level, 0);
    // Checked a second time, with the dialog open, because a later save could bring the finished
    // level's record back.
    EXPECT_FALSE(Player().GetLevelProgress(GameMode::Pack, 0, 0).IsObject());
}

TEST_F(GameControllerTest, AHintAndAFoundWordFinishingTogetherCompleteTheLevelOnce) {
    Start();
    Open(0, 0);
    // Finding these two leaves YOUR as the one unfinished word, so the hints below can go nowhere
    // else.
    Spell(u"OUR");
    Spell(u"YOU");
    Frames(60);
    // Three hints open Y, O, U of YOUR; the fourth reveals its last letter while the word is
    // spelled in the same frame.
    for (int i = 0; i < 3; ++i) {
        Controller().Hint();
        Frames(40);
    }
    // The letters have indexes 0 to 3, so after three hints index 3, the R, is the one still
    // closed.
    EXPECT_EQ(Word(u"YOUR").FindFirstIndexCanOpen(), 3);
    Controller().Hint();
    // No frame lies between the hint and the word, so the reveal and the found animation both run
    // towards the end of the level. Whichever ends second must not complete it again, which would
    // count the level twice and move the pack to 2.
    Spell(u"YOUR");
    Frames(120);
    EXPECT_EQ(log.Count("game_complete_level"), 1);
    EXPECT_EQ(Player().Stat().PacksLevelsStat().CountCompletedLevels(), 1);
    EXPECT_EQ(Player().PacksProgress().GetCurrentLevel(0), 1);
    EXPECT_EQ(log.Count("game_hint"), 4);
    EXPECT_EQ(Player().Stat().CountSpentHints(), 4);
    EXPECT_EQ(Player().Hints().CountSimpleHints(), 1);  // 5 to start with
}

TEST_F(GameControllerTest, AHintThatRevealsTheLastHiddenLetterFindsTheWordAndCanCompleteTheLevel) {
    Start();
    Open(0, 0);
    // This time OUR is left, with three letters for three hints, so the word is found without
    // being spelled.
    Spell(u"YOUR");
    Spell(u"YOU");
    Frames(60);
    for (int i = 0; i < 3; ++i) {
        Controller().Hint();
        Frames(40);
    }
    Frames(60);
    EXPECT_TRUE(Word(u"OUR").IsSelected());
    EXPECT_TRUE(Game().IsStartedCompletingLevel());
    EXPECT_EQ(log.Count("game_complete_level"), 1);
    // Nothing left to reveal: a hint spends nothing.
    Controller().Hint();
    EXPECT_EQ(Player().Stat().CountSpentHints(), 3);
}

TEST_F(GameControllerTest, InAReplayedLevelADictionaryWordGivesTheExtraWarningAndAddsNothing) {
    // Five levels of pack 0 are done, indexes 0 to 4, which makes level 1 a replay. The extra
    // meter starts at 4 of 100, so an unwanted gain would show.
    Start({{"packs_progress", R"({"0":5})"}, {"extra", R"({"current":4,"max":100,"shown":1,"dialog_shown":1})"}});
    Open(0, 1);  // HIT, SIT, THIS, already completed
    ASSERT_TRUE(Game().IsReplay());
    // HIS can be spelled from the letters and is in the dictionary, but it is not one of the
    // level's words.
    Spell(u"HIS");
    Frames(60);
    EXPECT_EQ(log.Texts("game_select_word", "result"), std::vector<std::string>{"extra_warning"});
    EXPECT_TRUE(Game().Extra().Words().empty());
    EXPECT_EQ(Player().Extra().CurrentValue(), 4);
    EXPECT_EQ(Player().Stat().PacksLevelsStat().CountFoundExtraWords(), 0);
}

TEST_F(GameControllerTest, ANewExtraWordFliesToTheMeterOnceAndTheFirstOneExplainsItself) {
    // One level is done, so index 1 is the current one and not a replay. The store has no extra
    // record: the meter starts at 0 and the explanation has not been shown yet.
    Start({{"packs_progress", R"({"0":1})"}});
    Open(0, 1);
    ASSERT_FALSE(Game().IsReplay());
    Spell(u"HIS");
    Frames(180);
    // The meter gains a point per letter, so HIS takes it from 0 to 3.
    EXPECT_EQ(Player().Extra().CurrentValue(), 3);
    EXPECT_EQ(Player().Stat().PacksLevelsStat().CountFoundExtraWords(), 1);
    EXPECT_EQ(Game().Extra().Words().size(), 1u);
    // The flag is kept with the player's data, so that the explanation comes once and not with
    // each new extra word.
    EXPECT_TRUE(Player().Extra().DialogShown());
    EXPECT_TRUE(SimpleDialog().Object().ActiveSelf());
    ASSERT_NE(SimpleDialog().Text(), nullptr);
    EXPECT_EQ(SimpleDialog().Text()->Key(), "DIALOG.FIND_EXTRA_WORD.TEXT");
    // The same word again: the warning, nothing more.
    Spell(u"HIS");
    Frames(60);
    EXPECT_EQ(log.Texts("game_select_word", "result"), (std::vector<std::string>{"extra", "extra_warning"}));
    EXPECT_EQ(Player().Extra().CurrentValue(), 3);
}

// A word in progress when a dialog opens over the screen is dropped in that frame, unjudged:
// typed (with Enter on the next frame, or none), or dragged (and released under the dialog).
TEST_F(GameControllerTest, AWordInProgressIsDroppedUnjudgedWhenADialogOpens) {
    enum class Input { Typed, TypedThenEnter, Dragged };
    struct Case {
        const char* name;
        Input input;
    };
    Start();
    for (const Case& c : {Case{"typed", Input::Typed}, Case{"typed, then enter", Input::TypedThenEnter},
                          Case{"dragged", Input::Dragged}}) {
        Restart({{"packs_progress", R"({"0":1})"}});
        Open(0, 1);
        auto& dial = *Dial().WordDialPanel();
        // A target word of the level, spelled on its tiles; HIS, the first extra word, explains
        // itself in a dialog.
        const std::u16string target = Game().List().Words().front()->Value();
        ASSERT_GE(target.size(), 3u);
        Spell(u"HIS");
        Frames(1);
        std::vector<Vector2> points;
        if (c.input == Input::Dragged) {
            points = TilePoints(target);
            ASSERT_EQ(points.size(), target.size());
            Engine().QueuePointerDown(points[0]);
            Frames(1);
            Engine().QueuePointerMove(points[1]);
            Frames(1);
        } else {
            Engine().GetInput().AddText(Text::ToUtf8(target));
            Frames(1);
        }
        EXPECT_FALSE(dial.CurrentWord().empty()) << c.name;
        int frames = 0;
        while (!SimpleDialog().Shown() && frames < 400) {
            Frames(1);
            ++frames;
        }
        ASSERT_TRUE(SimpleDialog().Shown()) << c.name;
        if (c.input == Input::TypedThenEnter) {
            Engine().GetInput().PressKey(Platform::Engine::Key::Enter);
            Frames(1);
        } else if (c.input == Input::Dragged) {
            for (std::size_t i = 2; i < points.size(); ++i) {
                Engine().QueuePointerMove(points[i]);
                Frames(1);
            }
            Engine().QueuePointerUp(points.back());
            Frames(1);
        }
        EXPECT_FALSE(dial.IsPressed()) << c.name;
        EXPECT_FALSE(dial.IsTyping()) << c.name;
        EXPECT_EQ(Text::ToUtf8(dial.CurrentWord()), "") << c.name;
        EXPECT_TRUE(dial.SelectedLetters().empty()) << c.name;
        EXPECT_TRUE(dial.Connector()->Points().empty()) << c.name;
        EXPECT_EQ(Text::ToUtf8(Dial().Word()), "") << c.name;
        for (const auto* tile : dial.Letters()) {
            EXPECT_FALSE(tile->IsChosen()) << c.name;
        }
        EXPECT_EQ(log.Texts("game_select_word", "result"), std::vector<std::string>{"extra"}) << c.name;
        EXPECT_FALSE(Word(target).IsSelected()) << c.name;

        // Closed: the next letter starts a new word.
        SimpleDialog().AnimationHide();
        Frames(60);
        Engine().GetInput().AddText(Text::ToUtf8(target.substr(0, 1)));
        Frames(1);
        EXPECT_EQ(dial.CurrentWord(), target.substr(0, 1)) << c.name;
    }
}

TEST_F(GameControllerTest, TheNonWordDialogOpensOnlyWhenTheSameNonWordIsRejectedAgain) {
    struct Case {
        std::vector<std::u16string> spelled;
        bool dialog;
    };
    // YR twice opens the dialog. YRU, OUR, YRU does too, so a found word in between does not clear
    // the memory. YRU and RYU share their letters but are different words. A lone Y is not judged
    // at all. Row four begins with the word that row three ended on, so it would also fail if that
    // rejection were still remembered when the level is opened again.
    const Case cases[] = {
            {{u"YR"}, false},          {{u"YR", u"YR"}, true}, {{u"YRU", u"OUR", u"YRU"}, true},
            {{u"YRU", u"RYU"}, false}, {{u"Y", u"Y"}, false},
    };
    Start();
    for (const Case& c : cases) {
        Open(0, 0);
        // Cleared after the opening, so the event check below looks at this row's words alone.
        log.events.clear();
        for (const auto& word : c.spelled) {
            Spell(word);
            Frames(40);
        }
        const bool shown = SimpleDialog().Object().ActiveSelf();
        EXPECT_EQ(shown, c.dialog) << Text::ToUtf8(c.spelled.front()) << " x" << c.spelled.size();
        if (shown) {
            EXPECT_EQ(SimpleDialog().Text()->Key(), "DIALOG.NO_WORD.TEXT");
        }
        // A single letter only clears the preview, with no event.
        for (const auto& e : log.events) {
            if (e.name == "game_select_word" && e.params.Find("word") != nullptr) {
                // The size is in bytes of UTF-8, which equals the number of letters here because
                // the words are plain Latin.
                EXPECT_GE(std::get<std::string>(*e.params.Find("word")).size(), 2u);
            }
        }
        // Leaving for the level list makes the next row open the level anew, and a dialog from
        // this row must be gone by then.
        Opener().OpenSelectLevel({0.5f, 0.5f});
        Frames(60);
    }
}

TEST_F(GameControllerTest, EightPlusAFiveLetterExtraWordOnAMeterOfTenGivesOneHintAndLeavesThree) {
    // Pack 0 is complete and pack 1 has eight levels done, so index 8 is the current level and
    // extra words count. With dialog_shown set, the explanation has already been given.
    Start({{"packs_progress", R"({"0":40,"1":8})"}, {"extra", R"({"current":8,"max":10,"shown":1,"dialog_shown":1})"}});
    Open(1, 8);  // CHI, ICE, CHEF, CHIEF
    const int hints = Player().Hints().CountSimpleHints();
    // Five letters on top of 8 make 13. The meter holds 10, so one hint is paid out and 13 - 10 =
    // 3 stay.
    Spell(u"FICHE");
    // Five seconds, so that the letters can reach the meter and the hint can be paid out before
    // anything is read.
    Frames(300);
    EXPECT_EQ(Player().Hints().CountSimpleHints(), hints + 1);
    EXPECT_EQ(Player().Extra().CurrentValue(), 3);
    EXPECT_EQ(log.Count("get_hint"), 1);
    EXPECT_EQ(log.Texts("get_hint", "source"), std::vector<std::string>{"extra_word"});
    EXPECT_EQ(Player().Stat().CountReceivedHints(), 1);
}

TEST_F(GameControllerTest, ARestoredLevelShowsItsFoundWordsAtOnceAndDoesNotCountAsStarted) {
    Start();
    Open(0, 0);
    Spell(u"OUR");
    Frames(60);
    // Leaving with one word found keeps the level's progress, which the second opening has to pick
    // up.
    Opener().OpenSelectLevel({0.5f, 0.5f});
    Frames(60);
    // Cleared so that the list of start events below holds the second opening alone.
    log.events.clear();

    // Opened without the fixture's Open, because that waits a full second and the cells have to be
    // checked earlier than that.
    Opener().OpenGameScreen({0.5f, 0.5f}, GameMode::Pack, 0, 0);
    Frames(24);  // the cover has closed and the screen is switched in: the level is shown
    ASSERT_TRUE(Game().IsContinue());
    // The field word is found by the address of the current game's word, so the word has to be
    // taken after the reopening.
    auto* field = Field().FindWord(&Word(u"OUR"));
    ASSERT_NE(field, nullptr);
    for (auto* cell : field->Letters()) {
        // The cells must already wear the found colour; a found animation played again would show
        // them changing later.
        EXPECT_EQ(cell->BackgroundType(), Theme::ColorPaletteType::CorrectLetterFieldBackground);
    }
    Frames(60);
    EXPECT_TRUE(Word(u"OUR").IsSelected());
    EXPECT_FALSE(Word(u"YOU").IsSelected());
    EXPECT_EQ(log.Texts("game_start_level", "type_start"), std::vector<std::string>{"restore"});
    // Still 1 from the first opening: a restored level must not raise the number of started
    // levels.
    EXPECT_EQ(Player().Stat().PacksLevelsStat().CountStartedLevels(), 1);
}

TEST_F(GameControllerTest, TheLastLevelOfPackTwelveSendsThePackEventButNoNumberedOne) {
    struct Case {
        int pack;
        const char* numbered;
    };
    // Packs 0 and 9 have an event with their own number, pack 12 has just the general one.
    for (const Case& c : {Case{12, nullptr}, Case{0, "game_complete_pack_0"}, Case{9, "game_complete_pack_9"}}) {
        // Builds the progress as JSON: earlier packs full with 40, this one at 39, so that index
        // 39 is both the current and the last level. For pack 0 the loop adds nothing and the text
        // is {"0":39}.
        std::string progress = "{";
        for (int p = 0; p < c.pack; ++p) {
            progress += "\"" + std::to_string(p) + "\":40,";
        }
        progress += "\"" + std::to_string(c.pack) + "\":39}";
        // A new game for each round, so the progress and the events of the previous pack do not
        // count. In the first round Stop finds no binding and no root, and resetting those does
        // nothing.
        Restart({{"packs_progress", progress}});
        Open(c.pack, 39);
        // The words come from the level itself, so the test does not depend on what the last
        // levels contain.
        for (const auto& word : Game().List().Words()) {
            Spell(word->Value());
            Frames(10);
        }
        Frames(120);
        EXPECT_EQ(log.Count("game_complete_pack"), 1) << c.pack;
        int numbered = 0;
        for (const auto& e : log.events) {
            // The underscore at the end leaves the general game_complete_pack out of this count.
            numbered += e.name.rfind("game_complete_pack_", 0) == 0 ? 1 : 0;
        }
        EXPECT_EQ(numbered, c.numbered != nullptr ? 1 : 0) << c.pack;
        if (c.numbered != nullptr) {
            EXPECT_EQ(log.Count(c.numbered), 1);
        }
    }
}

TEST_F(GameControllerTest, PausingSavesTheLevelAndAShuffleIsCounted) {
    Start();
    Open(0, 0);
    // Selected on the data itself and not spelled, so the save that follows a found word plays no
    // part and the record below can be put down to the pause.
    Game().List().FindWord(u"YOU")->Select();
    Engine().SetPaused(true);
    const auto saved = Player().GetLevelProgress(GameMode::Pack, 0, 0);
    ASSERT_TRUE(saved.IsObject());
    // Index 1 is YOU, since the level lists OUR, YOU, YOUR. A missing entry reads as false and
    // fails the check.
    EXPECT_TRUE(saved["words_list"]["words"][1]["selected"].AsBool(false));
    // Resumed before the shuffle, which needs running frames to play out.
    Engine().SetPaused(false);
    Controller().Shuffle();
    Frames(60);
    EXPECT_EQ(log.Count("game_shuffle"), 1);
    EXPECT_EQ(Player().Stat().PacksLevelsStat().CountShuffles(), 1);
}

TEST_F(GameControllerTest, ALevelOpenedBeforeThePoolsAreMadeLooksAsOneOpenedAfterAndPlaysToItsEnd) {
    // The scene's pools make their items after it wakes, one a frame here: the first level opens
    // as soon as the level list is up, when the field has made a few of its words and none of
    // their letters (the words it takes make their letters as they are shown).
    warmupSeconds = 0;
    Start();
    ASSERT_TRUE(root->PoolWarmup().Pending());
    EXPECT_LT(FieldPool().NumTotal(), Components::WordsField::List::WordsListInstaller::InitWords);
    Open(0, 0);
    const std::vector<ShownLetter> early = ShownField();
    ASSERT_EQ(Field().Words().size(), Game().List().Words().size());
    std::size_t letters = 0;
    for (std::size_t i = 0; i < Field().Words().size(); ++i) {
        const auto& word = *Game().List().Words()[i];
        EXPECT_EQ(Field().Words()[i]->Word(), word.Value());
        EXPECT_EQ(Field().Words()[i]->Letters().size(), word.Value().size());
        letters += word.Value().size();
    }
    ASSERT_EQ(early.size(), letters);

    Spell(u"OUR");
    Spell(u"YOU");
    Spell(u"YOUR");
    Frames(240);
    EXPECT_TRUE(Game().IsStartedCompletingLevel());
    EXPECT_EQ(log.Texts("game_select_word", "result"), (std::vector<std::string>{"select", "select", "select"}));

    // The warm-up goes on to the pools' initial sizes: the field's 30 words, each with 7 letters.
    // The word index is taken first, so the frames below do not race its worker on a loaded machine.
    ASSERT_NE(root->ActiveStorage(), nullptr);
    root->ActiveStorage()->Preset().Words();
    for (int i = 0; i < 5000 && root->PoolWarmup().Pending(); ++i) {
        Frames(1);
    }
    EXPECT_FALSE(root->PoolWarmup().Pending());
    EXPECT_EQ(FieldPool().NumTotal(), Components::WordsField::List::WordsListInstaller::InitWords);

    // The same level opened in a game whose pools were made first shows the same field.
    // The warm-up waits for the word index, which its worker builds in its own time: taken
    // here, it is done whatever the machine's load, and the next frame makes every pool.
    warmupSeconds = 10;
    settleFrames = 40;
    Restart({});
    ASSERT_NE(root->ActiveStorage(), nullptr);
    root->ActiveStorage()->Preset().Words();
    Frames(2);
    EXPECT_FALSE(root->PoolWarmup().Pending());
    EXPECT_EQ(FieldPool().NumTotal(), Components::WordsField::List::WordsListInstaller::InitWords);
    Open(0, 0);
    EXPECT_EQ(ShownField(), early);
}

TEST_F(GameControllerTest, ChangingTheLanguageReopensTheLevelInTheNewLanguage) {
    Start();
    Open(0, 0);
    Spell(u"OUR");
    Frames(60);
    // Changed through the storage and not on a settings screen, so the open game screen has to
    // notice the change by itself.
    Find("Environment").GetComponent<Environment::EnvironmentComponent>()->Storage()->ChangeLanguage("de");
    Frames(90);
    EXPECT_TRUE(OnGameScreen());
    EXPECT_EQ(Game().Lang(), "de");
    EXPECT_EQ(Game().ModeParam1(), 0);
    EXPECT_EQ(Game().ModeParam2(), 0);
    for (const auto& word : Game().List().Words()) {
        // OUR was found in the English level; the German one has its own words and must start with
        // none found.
        EXPECT_FALSE(word->IsSelected()) << Text::ToUtf8(word->Value());
    }
}

// A level record saved in one language and opened in another: its extra words are places in the
// other language's word list. German level 0 is ART, RAT, HART, and HAT (place 20512 of the German
// list) is an extra word there; the English record holds the same place.
TEST_F(GameControllerTest, ExtraWordsOfARecordFromAnotherLanguageDoNotCountAsFound) {
    const std::string key = Lantrove::Data::Player::PlayerData::GenKeyForLevelProgress(GameMode::Pack, 0, 0);
    struct Case {
        const char* savedIn;
        std::string result;
        int meter;  // letters HAT adds to the meter
    };
    for (const Case& c : {Case{"en", "extra", 3}, Case{"de", "extra_warning", 0}}) {
        SCOPED_TRACE(c.savedIn);
        const std::string record = std::string(R"({"locale":")") + c.savedIn +
                                   R"(","extra":{"words":[20512]},"words_list":{"words":[]},"info":{"progress":0}})";
        Restart({{"lang", "de"}, {key, record}});
        Open(0, 0);
        ASSERT_EQ(Game().Lang(), "de");
        ASSERT_NE(Game().List().FindWord(u"HART"), nullptr);
        const int before = Player().Extra().CurrentValue();
        Spell(u"HAT");
        Frames(180);
        EXPECT_EQ(log.Texts("game_select_word", "result"), std::vector<std::string>{c.result});
        EXPECT_EQ(Player().Extra().CurrentValue() - before, c.meter);
        EXPECT_TRUE(Game().Extra().Contains(20512));
    }
}

// A record of another language restores nothing, so the level starts anew: it is reported and
// counted as a new start, as the daily tab's new-game button announces it.
TEST_F(GameControllerTest, ARecordOfAnotherLanguageStartsTheLevelAsNew) {
    const std::string key = Lantrove::Data::Player::PlayerData::GenKeyForLevelProgress(GameMode::Pack, 0, 0);
    for (const auto& [savedIn, start] : {std::pair{"de", "restore"}, std::pair{"en", "new"}}) {
        SCOPED_TRACE(savedIn);
        const std::string record = std::string(R"({"locale":")") + savedIn +
                                   R"(","extra":{"words":[]},"words_list":{"words":[]},"info":{"progress":0}})";
        Restart({{"lang", "de"}, {key, record}});
        Open(0, 0);
        EXPECT_EQ(log.Texts("game_start_level", "type_start"), std::vector<std::string>{start});
    }
}

TEST_F(GameControllerTest, TheLargestWordListIsIndexedOffTheFrameAndJudgesRightMeanwhile) {
    Start();
    auto* storage = Find("Environment").GetComponent<Environment::EnvironmentComponent>()->Storage();
    // Nothing asks for the words on the level list: a frame takes the index over once its
    // worker is done.
    for (int wait = 0; wait < 5000 && !storage->Preset().Loaded(); ++wait) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(storage->Preset().Loaded());
    Open(0, 0);

    // Polish, the largest list, its worker held before it has done anything: the texts change at
    // once, and the level, opened again in Polish, waits for the index.
    storage->HoldWordsIndexing(true);
    storage->ChangeLanguage("pl");
    EXPECT_EQ(storage->Preset().Lang(), "pl");
    EXPECT_FALSE(storage->Preset().Loaded());
    Frames(60);
    ASSERT_TRUE(OnGameScreen());
    EXPECT_EQ(Game().Lang(), "pl");
    EXPECT_TRUE(storage->Preset().Loaded());
    // A target word, a word from the middle of the list (an extra word), a text that is no word.
    Spell(u"PAN");
    Frames(60);
    Spell(u"PIN");
    Frames(60);
    Spell(u"NPA");
    Frames(60);
    EXPECT_EQ(log.Texts("game_select_word", "result"), (std::vector<std::string>{"select", "extra", "error"}));

    // A language changed again before its index was built: the unfinished build is dropped, and
    // the next language answers alone.
    storage->ChangeLanguage("ru");
    EXPECT_FALSE(storage->Preset().Loaded());
    storage->HoldWordsIndexing(false);
    storage->ChangeLanguage("pl");
    Frames(60);
    EXPECT_EQ(Game().Lang(), "pl");
    EXPECT_TRUE(storage->Preset().Words().CheckWord(u"PIN"));
    EXPECT_FALSE(storage->Preset().Words().CheckWord(u"NPA"));
    Spell(u"NIPA");
    Frames(60);
    EXPECT_EQ(log.Texts("game_select_word", "result").back(), "extra");

    // Closing the game while a worker is held leaves no thread behind (the test would hang).
    storage->HoldWordsIndexing(true);
    storage->ChangeLanguage("ru");
}

}  // namespace
}  // namespace Lantrove::GameSystem::Screens::Game
