/*
 * Runs the screen on which one level is played: it takes the player's words, hints and shuffles,
 * applies them to the current game data, plays the matching animations and records progress,
 * statistics, analytics and achievements. Init has to come before the screen is brought up,
 * because Reinitialise does nothing without it. Each way of finding a word ends in
 * CheckGameStatus, the one gate to CompleteLevel. Much of the work runs in animation callbacks;
 * those tweens are tagged with the controller, so that OnDisabled can run them to their end before
 * the last save. Services and screen parts may be absent, and the flow then goes on without them.
 */
#include "game/level/GameController.hpp"

#include "framework/ads/BaseAdvertisingComponent.hpp"
#include "framework/environment/Signals.hpp"
#include "game/content/LevelPresetData.hpp"
#include "game/content/Utf16.hpp"
#include "game/content/WordsContainer.hpp"
#include "game/core/EnvironmentComponent.hpp"
#include "game/data/Storage.hpp"
#include "game/level/data/CurrentGameData.hpp"
#include "game/online/analytics/MetricaHelper.hpp"
#include "game/online/network/BasePlatform.hpp"
#include "game/online/network/ServerHelper.hpp"
#include "game/online/network/WrapperNetworks.hpp"
#include "game/screen/badge/BadgeContainerGameComponent.hpp"
#include "game/screen/controls/HintGameButtonComponent.hpp"
#include "game/screen/dial/DialPanelComponent.hpp"
#include "game/screen/extra/ExtraBadgeContainerComponent.hpp"
#include "game/screen/field/LetterFieldComponent.hpp"
#include "game/screen/field/WordFieldComponent.hpp"
#include "game/screen/field/WordsListComponent.hpp"
#include "game/screen/hide/BaseHideAnimationGameComponent.hpp"
#include "game/screen/preview/PreviewWordComponent.hpp"
#include "game/system/DialogsOpenerComponent.hpp"
#include "game/system/ScreensOpenerComponent.hpp"
#include "platform/core/Log.hpp"
#include "platform/di/Injector.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/tween/TweenManager.hpp"

namespace Lantrove::GameSystem::Screens::Game {

namespace Tw = ::Platform::Tween;
using Components::WordsField::Word::LetterFieldComponent;
using Components::WordsField::Word::WordFieldComponent;

namespace {

// Runs `next` when `sequence` ends, or now when there is no animation to wait for.
void Then(Tw::Sequence sequence, std::function<void()> next) {
    // With an inactive sequence `next` runs inside this call, and so before the statements that
    // follow it in the caller. Callers must not count on their own later lines having run first.
    if (sequence.IsActive()) {
        sequence.OnComplete(std::move(next));
    } else {
        next();
    }
}

// Tags `tween` with the controller, so that disabling the screen completes it.
template <class T>
T TagWith(T tween, const GameController* controller) {
    // An inactive tween is handed back untouched, so the result can go straight on to Then, which
    // makes the same test.
    if (tween.IsActive()) {
        tween.SetTarget(controller);
    }
    return tween;
}

// The middle of the view, where a switch that no tap started grows from.
constexpr ::Platform::Engine::Vector2 ViewCentre{0.5f, 0.5f};

}  // namespace

// Each of these may stay null when the injector has nothing to give, which is why they are tested
// where they are used.
void GameController::Construct(::Platform::DI::Injector& in) {
    BaseScreenController::Construct(in);
    _dialogs = in.TryGet<DialogsOpenerComponent>();
    _screens = in.TryGet<ScreensOpenerComponent>();
    _currentGameData = in.TryGet<Data::CurrentGameData>();
    _tweens = in.TryGet<Tw::TweenManager>();
}

// Keeps the arguments as well as opening the level, because the level is reopened from them on a
// language change and named by them when it is completed. A failed opening is only remembered in
// `_levelOpen`; Reinitialise acts on it later, when the screen is up.
GameController& GameController::Init(GameMode mode, std::int32_t param1, std::int32_t param2,
                                     bool beforeShowInterstitial) {
    _mode = mode;
    _param1 = param1;
    _param2 = param2;
    _beforeShowInterstitial = beforeShowInterstitial;
    _initialised = true;
    _levelOpen = _currentGameData != nullptr && _currentGameData->Init(mode, param1, param2, beforeShowInterstitial);
    return *this;
}

void GameController::FirstInitialisation() {
    // The level is opened again in the new language (its saved word states do not carry over).
    AddGlobalSubscriber<Tindrel::Environment::LocaleChangedSignal>([this] {
        if (_screens != nullptr) {
            _screens->OpenGameScreen({0, 0}, _mode, _param1, _param2, std::nullopt);
        }
    });
}

void GameController::Reinitialise() {
    if (_currentGameData == nullptr || !_initialised) {
        return;
    }
    if (!_levelOpen) {
        // Content that cannot be played (logged where it was read): back to the list.
        LOG_WARN("game screen: level {} {}/{} cannot be shown; back to the level list", GameModeName(_mode), _param1,
                 _param2);
        // The switch to the list is left to an update, so that another screen is not opened while
        // this one is still being brought up.
        RunInUpdate([this] {
            if (_screens != nullptr) {
                _screens->OpenSelectLevel(ViewCentre);
            }
        });
        return;
    }
    // Comes before the new start is counted below, so ShowBannerIfNeed sees the number of levels
    // started earlier.
    ShowBannerIfNeed();
    const bool restored = _currentGameData->IsContinue();
    Event("game_start_level", {{"type_start", restored ? "restore" : "new"}});
    // Only a fresh start is counted. A level resumed from its saved state was counted when it was
    // first started.
    if (!restored) {
        if (auto* player = Player()) {
            player->Stat().AddStartLevel(_mode);
            SavePlayer();
        }
    }
    // The rate-us question, for a player in a later session who has finished more than 14
    // levels, unless an interstitial was just shown or the question is not due yet.
    if (!_beforeShowInterstitial && _dialogs != nullptr) {
        if (auto* player = Player(); player != nullptr && RateUsDue(*player)) {
            _dialogs->OpenRateUs(&Transform());
        }
    }
    // A record saved while the last word was being shown as found restores with every word
    // found: the check on the next frame then completes the level at once.
    RunInUpdate([this] {
        // Saving comes before the check, because once CompleteLevel has begun the level's progress
        // is no longer saved.
        SaveProgress();
        FireGameAction();
        CheckGameStatus();
    });
}

void GameController::OnDisabled() {
    // Completing one tween can start another (a found word's animation): until none is left.
    if (_tweens != nullptr) {
        // Each round completes what is tagged at that moment, and the next picks up what those
        // callbacks started. The cap of 64 keeps a chain that goes on renewing itself from hanging
        // the game here.
        for (int round = 0; round < 64 && _tweens->IsTweening(this); ++round) {
            _tweens->Complete(this);
        }
    }
    // Follows the loop so that what the finished callbacks changed, such as a word completed by a
    // hint, goes into the record.
    SaveProgress();
    HideBanner();
}

// Saves whichever value the flag has.
void GameController::OnApplicationPause(bool /*paused*/) { SaveProgress(); }

::Platform::Tween::Tween GameController::AnimationHide(float duration) {
    // The banner goes as the hiding starts and does not wait for its end. OnDisabled hides it too,
    // for a screen switched off without this animation.
    HideBanner();
    return BaseScreenController::AnimationHide(duration);
}

// Sorts the entered word into one of four cases, tried in this order: a word of the level, a word
// of the level's dictionary (an extra word), a wrong word of two letters or more, and anything
// shorter. The order matters, since a level word that is also in the dictionary must count as a
// level word.
void GameController::SelectWord(Components::DialPanel::Preview::PreviewWordComponent& word) {
    if (_currentGameData == nullptr || !_levelOpen) {
        return;
    }
    Data::CurrentGameData& game = *_currentGameData;
    auto* player = Player();
    auto* dial = _parts.dialPanel;
    const std::u16string text = word.WordData() != nullptr ? word.WordData()->Value() : std::u16string();

    if (Data::WordData* target = game.List().FindWord(text)) {
        // ShowBannerIfNeed shows no banner until this flag is set, so the player must first have
        // entered a level word of at least three characters. A word that was already found sets it
        // too, as CanSelect is only asked afterwards.
        if (text.size() >= 3 && player != nullptr) {
            player->Common().SetNotCylon();
            SavePlayer();
        }
        WordFieldComponent* field = _parts.wordsList != nullptr ? _parts.wordsList->FindWord(target) : nullptr;
        // The finding is packed into `found`, which the dial runs with its own animation, or which
        // runs at once without a dial. With a field on screen the field's runner does the work and
        // then calls the check; without one the word is selected right here and only the check is
        // put off.
        if (target->CanSelect()) {
            std::function<void()> found;
            if (field != nullptr) {
                found = field->RunnerAnimationCorrect(this, [this] { CheckGameStatus(); });
            } else {
                target->Select();
                found = [this] { CheckGameStatus(); };
            }
            if (dial != nullptr) {
                dial->AnimationCorrect(found);
            } else {
                found();
            }
            if (player != nullptr) {
                player->Stat().AddFoundWord(_mode);
                SavePlayer();
            }
            // Does not wait for the animation. If the game is closed before the animation's check
            // has run, the check in Reinitialise completes the level on the next start.
            SaveProgress();
            Event("game_select_word", {{"result", "select"}});
            if (auto* platform = PlatformServices(); platform != nullptr && player != nullptr) {
                platform->SetAchievementFoundSimpleWords(player->Stat().CalcFoundWords());
            }
        } else {
            // A level word that cannot be selected gets only the warnings: no statistics and no
            // save of the level.
            if (dial != nullptr) {
                dial->AnimationWarning();
            }
            if (field != nullptr) {
                TagWith(field->AnimationWarning(), this);
            }
            Event("game_select_word", {{"result", "warning"}});
        }
    } else if (const auto* level = game.LevelPresetData();
               level != nullptr && level->Dictionary != nullptr && level->Dictionary->CheckWord(text)) {
        const std::int32_t index = level->Dictionary->FindIndex(text);
        // AddWord stands last because it changes the game's state: it must not run for an unknown
        // index or on a replay. A dictionary word on a replay therefore falls through to the
        // warning below and earns nothing.
        if (index != -1 && !game.IsReplay() && game.Extra().AddWord(index)) {
            if (dial != nullptr && _parts.extra != nullptr) {
                // The meter is looked at only once the word has reached it. When there is no
                // animation to wait for, AfterExtraAnimation runs before the word is counted
                // below.
                Then(dial->AnimationExtra(*_parts.extra), [this] { AfterExtraAnimation(); });
            } else {
                AfterExtraAnimation();
            }
            if (player != nullptr) {
                player->Stat().AddFoundExtraWord(_mode);
                SavePlayer();
            }
            SaveProgress();
            Event("game_select_word", {{"result", "extra"}});
            if (auto* platform = PlatformServices(); platform != nullptr && player != nullptr) {
                platform->SetAchievementFoundExtraWords(player->Stat().CalcFoundExtraWords());
            }
            FireGameAction();
            return;
        }
        if (dial != nullptr) {
            dial->AnimationExtraWarning();
        }
        if (_parts.extra != nullptr) {
            TagWith(_parts.extra->AnimationWarning(_durationExtraWarning), this);
        }
        Event("game_select_word", {{"result", "extra_warning"}});
    } else if (text.size() >= 2) {
        if (dial != nullptr) {
            dial->AnimationError();
        }
        // SetPrevIncorrectWord is tested first so that it is called for every wrong word, even
        // when there is no opener for the dialog. Its answer decides whether the dialog appears.
        if (!game.SetPrevIncorrectWord(text) && _dialogs != nullptr) {
            _dialogs->OpenSimpleDialog(RectOf(dial), "DIALOG.NO_WORD.TEXT", {Lantrove::Text::ToUtf8(text)});
        }
        Event("game_select_word", {{"result", "error"}, {"word", Lantrove::Text::ToUtf8(text)}});
    } else {
        // Fewer than two characters is not treated as a try at a word: the preview is emptied,
        // with no error animation and no analytics event.
        word.ChangeWord(u"");
    }
    FireGameAction();
}

void GameController::AfterExtraAnimation() {
    if (auto* player = Player(); player != nullptr && !player->Extra().DialogShown()) {
        // The explanation is shown once per player. The flag is saved before the dialog opens, so
        // closing the game while it is up does not bring it back.
        player->Extra().SetDialogShown();
        SavePlayer();
        if (_dialogs != nullptr) {
            _dialogs->OpenSimpleDialog(RectOf(_parts.extra), "DIALOG.FIND_EXTRA_WORD.TEXT");
        }
    }
    CheckExtra();
}

// Pays out one hint per pass and calls itself again through Then until the meter no longer holds a
// full one. With enough for two hints, two passes each add a received hint and send one "get_hint"
// event, and the third call returns at the first test.
void GameController::CheckExtra() {
    if (_parts.extra == nullptr || _parts.hintButton == nullptr || !_parts.extra->HasCompletedHint()) {
        return;
    }
    Tw::Sequence addHint = TagWith(_parts.extra->AnimationAddHint(_parts.hintButton->CountHints()), this);
    // A meter can hold enough for several hints: look again when this one has been paid.
    Then(addHint, [this] { CheckExtra(); });
    if (auto* player = Player()) {
        player->Stat().AddReceivedHint();
        SavePlayer();
    }
    Event("get_hint", {{"source", "extra_word"}, {"place", "game"}});
    FireGameAction();
}

// Opens one letter: the first that can be opened in the word the list picks for hints. When
// nothing can be opened it still fires the game action, but no hint is counted or animated.
void GameController::Hint() {
    if (_currentGameData == nullptr || !_levelOpen || _tweens == nullptr) {
        FireGameAction();
        return;
    }
    Data::WordData* word = _currentGameData->List().FindWordForHint();
    Data::LetterData* letter = word != nullptr ? word->FindFirstCanOpen() : nullptr;
    if (letter == nullptr || _parts.hintButton == nullptr) {
        FireGameAction();
        return;
    }
    WordFieldComponent* field = _parts.wordsList != nullptr ? _parts.wordsList->FindWord(word) : nullptr;
    LetterFieldComponent* cell = field != nullptr ? field->FindLetter(letter) : nullptr;

    Tw::Sequence sequence = _tweens->CreateSequence();
    // With a cell on screen its animation opens the letter; without one the data is opened
    // directly, so the hint takes effect either way.
    if (cell != nullptr) {
        if (Tw::Sequence open = cell->AnimationOpen(_durationHint); open.IsActive()) {
            sequence.Append(open);
        }
    } else {
        letter->Open();
    }
    if (Tw::Sequence take = _parts.hintButton->AnimationSubHint(_durationHint); take.IsActive()) {
        // Joined and not appended: the hint leaves the button while the letter opens.
        sequence.Join(take);
    }
    // Tagged so that OnDisabled completes it. Otherwise a word whose last letter was just revealed
    // could be left unselected when the screen closes.
    sequence.SetTarget(this);
    sequence.OnComplete([this, word, field] {
        // Asked at the end of the animation, since only then is the letter sure to be open. If
        // other letters are still closed, the word remains for the player to find.
        if (!word->IsOpened()) {
            return;
        }
        // The hint revealed the word's last letter: it is found, and may complete the level.
        if (field != nullptr) {
            // The trailing call runs the returned function at once, as there is no dial animation
            // to hand it to.
            field->RunnerAnimationCorrect(this, [this] { CheckGameStatus(); })();
        } else if (word->CanSelect()) {
            // The player may have entered the word while the letter was opening, so it is selected
            // only if that is still possible.
            word->Select();
            CheckGameStatus();
        }
    });

    auto* player = Player();
    if (player != nullptr) {
        player->Stat().AddSpentHints();
        SavePlayer();
    }
    SaveProgress();
    Event("game_hint");
    if (auto* platform = PlatformServices(); platform != nullptr && player != nullptr) {
        platform->SetAchievement(platform->KeySpentHint(), 1.0f);
        // Progress is passed as a count and its goal: after the third hint, 3 and 10.
        platform->SetAchievement(platform->KeySpent10Hints(), player->Stat().CountSpentHints(), 10);
    }
    FireGameAction();
}

void GameController::Shuffle() {
    // The action is signalled when the shuffle starts and once more in an update after it has
    // ended. The counting further down waits for neither and is done even without a dial.
    FireGameAction();
    if (_parts.dialPanel != nullptr) {
        Tw::Sequence shuffle = TagWith(_parts.dialPanel->AnimationShuffle(), this);
        Then(shuffle, [this] { RunInUpdate([this] { FireGameAction(); }); });
    }
    auto* player = Player();
    if (player != nullptr) {
        player->Stat().AddShuffle(_mode);
        SavePlayer();
    }
    Event("game_shuffle");
    if (auto* platform = PlatformServices(); platform != nullptr && player != nullptr) {
        platform->SetAchievementShuffle(player->Stat().CalcShuffles());
    }
}

void GameController::DebugCheat() {
    // Saves first, since completing the level ends its saving. No word is selected here, so the
    // level completes only if all of them already are.
    SaveProgress();
    CheckGameStatus();
}

// May be called as often as wanted: it does nothing until all words are selected, and
// CompleteLevel lets only the first call through.
void GameController::CheckGameStatus() {
    if (_currentGameData != nullptr && _levelOpen && _currentGameData->List().IsAllSelected()) {
        CompleteLevel();
    }
}

// Relies on CheckGameStatus for a non-null `_currentGameData`. The player's record is brought up
// to date and saved before the dialog opens, so that the completion is kept if the game is closed
// there. Scores and events come after it and read the updated numbers.
void GameController::CompleteLevel() {
    Data::CurrentGameData& game = *_currentGameData;
    if (!game.SetStartedCompletingLevel()) {
        return;  // already completing; from here on the level's progress is not saved
    }
    for (auto* hide : _parts.hideAnimations) {
        if (hide == nullptr) {
            continue;
        }
        TagWith(hide->AnimationHide(_durationHide), this);
    }
    auto* player = Player();
    if (player == nullptr) {
        return;
    }
    // A full gift stays at its maximum and does not run over.
    if (game.WithGift() && player->Gift().CurrentValue() < player->Gift().MaxValue()) {
        player->Gift().AddValue();
    }
    player->CompleteLevel(_mode, _param1, _param2);
    player->Stat().AddCompletedLevel(_mode);
    SavePlayer();

    // Only the calendar mode needs the daily dialog to be present; the other modes need just the
    // opener. For a calendar level without that dialog the second branch leads back to the list.
    if (_dialogs != nullptr && (_mode != GameMode::Calendar || _dialogs->DailyCompleteLevelDialog() != nullptr)) {
        _dialogs->OpenCompleteLevel(RectOf(_parts.badge), _mode, _param1, _param2, game.WithGift());
    } else if (_tweens != nullptr && _screens != nullptr) {
        // A scene without the daily completion dialog: once the screen has moved its pieces
        // away, the player goes back to the level list.
        Tw::Sequence back = _tweens->CreateSequence();
        back.AppendInterval(_durationHide);
        back.AppendCallback([this] {
            // The player may have left the screen during the wait, and must not then be pulled to
            // the level list.
            if (Object().ActiveInHierarchy() && _screens != nullptr) {
                _screens->OpenSelectLevel(ViewCentre);
            }
        });
        back.SetLink(this);
    }

    auto* platform = PlatformServices();
    // A replay sends no score, neither to the platform nor to the server. Both get the same value,
    // calculated after this level was entered in the record.
    if (!game.IsReplay()) {
        const auto score = player->CalcScore(_mode);
        if (platform != nullptr) {
            platform->SetScore(_mode, score);
        }
        auto* env = Env();
        if (auto* networks = env != nullptr ? env->Networks() : nullptr; networks && networks->ServerHelper()) {
            networks->ServerHelper()->SaveScore(_mode, score);
        }
    }
    // The level was counted above, so a total of 1 means that it was the player's first.
    if (player->Stat().CalcCompletedLevels() == 1) {
        Event("game_complete_first_level");
    }
    Event("game_complete_level");
    // In pack mode `_param1` is the pack. Replays are left out, or each level played again in a
    // finished pack would report the pack as completed once more.
    if (!game.IsReplay() && _mode == GameMode::Pack && player->PacksProgress().IsCompletedPack(_param1)) {
        Event("game_complete_pack");
        // Only packs 0 to 9 have an event of their own: pack 3 also sends "game_complete_pack_3",
        // pack 12 just the general one.
        if (_param1 >= 0 && _param1 <= 9) {
            Event("game_complete_pack_" + std::to_string(_param1));
        }
    }
    if (_mode == GameMode::Calendar) {
        if (platform != nullptr) {
            platform->SetAchievement(platform->KeyCompleteDailyLevel(), 1.0f);
        }
        // In calendar mode `_param1` names the month. The test comes after the level was recorded,
        // so the day that fills the month is already included.
        if (player->CalendarProgress().IsCompletedMonth(_param1)) {
            Event("game_complete_month");
            if (platform != nullptr) {
                platform->SetAchievement(platform->KeyCompleteMonth(), 1.0f);
            }
        }
    }
}

// Due from the second session and the fifteenth completed level on. A stored time of -1 means
// never ask; it needs its own test, because -1 is less than the current ticks and would otherwise
// pass as long overdue.
bool GameController::RateUsDue(Lantrove::Data::Player::PlayerData& player) {
    const std::int64_t time = player.Common().TimeRateUs();
    return player.Stat().Sessions() > 1 && player.Stat().CalcCompletedLevels() > 14 && time != -1 &&
           time < player.NowTicks();
}

void GameController::ShowBannerIfNeed() {
    auto* player = Player();
    if (!Object().ActiveInHierarchy() || player == nullptr || !player->Common().IsNotCylon()) {
        return;
    }
    // In the first session the banner waits until at least eight levels have been started. From
    // the second session on this count no longer matters, though the flag tested above still does.
    if (player->Stat().CalcStartedLevels() > 7 || player->Stat().Sessions() > 1) {
        if (auto* env = Env(); env != nullptr && env->Advertising() != nullptr) {
            env->Advertising()->ShowBottomBanner();
        }
    }
}

void GameController::HideBanner() {
    if (auto* env = Env(); env != nullptr && env->Advertising() != nullptr) {
        env->Advertising()->HideBanner();
    }
}

void GameController::FireGameAction() { FireLocalSignal(Tindrel::GameSystem::SomeGameActionSignal{}); }

void GameController::Event(const std::string& name) const { Event(name, {}); }

void GameController::Event(const std::string& name,
                           std::initializer_list<std::pair<std::string, std::string>> added) const {
    // Without game data there are no base parameters for the event, so nothing is sent.
    if (_currentGameData == nullptr) {
        return;
    }
    ::Platform::Services::AnalyticsParams params = _currentGameData->BaseMetrica();
    for (const auto& [key, value] : added) {
        params.Set(key, value);
    }
    Helpers::MetricaHelper::Event(name, params);
}

void GameController::SaveProgress() {
    // A level that failed to open must not be written out as progress.
    if (_currentGameData != nullptr && _levelOpen) {
        _currentGameData->SaveProgress();
    }
}

void GameController::SavePlayer() {
    if (auto* player = Player()) {
        player->Save();
    }
}

// Looked up on each call and not kept, and null when the environment or its storage is missing;
// callers test it before use.
Lantrove::Data::Player::PlayerData* GameController::Player() const {
    auto* env = Env();
    return env != nullptr && env->Storage() != nullptr ? &env->Storage()->Player() : nullptr;
}

Lantrove::Environment::Network::Platform::BasePlatform* GameController::PlatformServices() const {
    auto* env = Env();
    return env != nullptr && env->Networks() != nullptr ? env->Networks()->Platform() : nullptr;
}

const ::Platform::Engine::RectTransform* GameController::RectOf(const ::Platform::Engine::Component* component) const {
    // Falls back to the screen's own rectangle, so a dialog has a place to open from even when the
    // part is absent.
    return component != nullptr ? &component->Object().Transform() : &Object().Transform();
}

}  // namespace Lantrove::GameSystem::Screens::Game
