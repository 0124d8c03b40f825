// The sound manager on a real scene: the pool of audio sources bound by SoundInstaller, clips
// from the resource cache, the dummy audio output (sources track play state and volume), and
// the real tween manager stepped by exact times.
#include "framework/components/FrameworkSceneSupport.hpp"
#include "framework/sound/BaseSoundManager.hpp"
#include "framework/sound/SoundInstaller.hpp"
#include "framework/sound/SoundPool.hpp"
#include "framework/sound/SwitchImageComponent.hpp"
#include "platform/core/Random.hpp"
#include "platform/di/Binder.hpp"
#include "platform/di/ComponentInjector.hpp"
#include "platform/di/ContextComponent.hpp"
#include "platform/engine/Application.hpp"
#include "platform/engine/AudioClip.hpp"
#include "platform/engine/AudioDevice.hpp"
#include "platform/engine/AudioSource.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/ResourceCache.hpp"
#include "platform/tween/Ease.hpp"
#include "platform/tween/TweenManager.hpp"
#include "support/TempDir.hpp"
#include "support/Wav.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <set>
#include <string>

namespace Tindrel::Sound {
namespace {

using Platform::Engine::AudioSource;
using Platform::Engine::GameObject;

using TestSupport::Wav;

// The two switches are plain fields, so a test can flip them between calls and see when the
// manager reads them.
class TestSoundManager final : public BaseSoundManager {
public:
    bool soundOn = true;
    bool musicOn = true;
    bool SoundOn() const override { return soundOn; }
    bool MusicOn() const override { return musicOn; }
};

// Member order matters. The files, cache, tweens and bindings are declared before the application
// and so outlive it. The injector needs the application and is declared after it, so it goes
// first, which is why the destructor clears the scene beforehand.
struct SoundScene {
    TempDir dir;
    Platform::Engine::AudioDevice device;
    std::unique_ptr<Platform::Engine::ResourceCache> cache;
    Platform::Tween::TweenManager tweens;
    // A fixed seed keeps random choices the same from run to run.
    Platform::Core::Random random{11};
    Platform::DI::Container project;
    Platform::Engine::Application app{540, 960};
    std::unique_ptr<Platform::DI::ComponentInjector> injector;
    TestSoundManager* sound = nullptr;
    GameObject* context = nullptr;

    SoundScene() {
        // An output stream does not create missing directories, so this comes first. Each
        // temporary stream closes at the end of its statement, and the files are complete before
        // the cache is made.
        std::filesystem::create_directories(dir.Path() / "sounds");
        // Half a second long, which the pool test relies on when it steps past the end of the
        // sound.
        std::ofstream(dir.Path() / "sounds/short.wav", std::ios::binary) << Wav(0.5f);
        std::ofstream(dir.Path() / "sounds/calm.wav", std::ios::binary) << Wav(2.0f);
        std::ofstream(dir.Path() / "sounds/dreamy.wav", std::ios::binary) << Wav(2.0f);
        cache = std::make_unique<Platform::Engine::ResourceCache>(dir.Path());
        project.Bind<Platform::Tween::TweenManager>().FromInstance(tweens);
        project.Bind<Platform::Core::Random>().FromInstance(random);
        project.Bind<Platform::Engine::ResourceCache>().FromInstance(*cache);
        injector = std::make_unique<Platform::DI::ComponentInjector>(project, app);

        // Stays open until the constructor returns, so the context, its installer and the sound
        // manager are all created within one build scope.
        Platform::Engine::Scene::BuildScope scope(app.ActiveScene());
        context = &app.ActiveScene().CreateObject("Context");
        auto& sceneContext = context->AddComponent<Platform::DI::SceneContext>();
        sceneContext.AddInstaller(context->AddComponent<SoundInstaller>());
        sound = &app.ActiveScene().CreateObject("SoundManager").AddComponent<TestSoundManager>();
    }
    // Destroys the objects while the injector, tweens, cache and pool bindings they may still use
    // are alive.
    ~SoundScene() { app.ActiveScene().DestroyAll(); }

    SoundPool& Pool() { return *injector->SceneContainerFor(*context).Resolve<SoundPool>(); }
    std::shared_ptr<Platform::Engine::AudioClip> Clip(const char* name) { return sound->Clip(name); }
    // Frames of the engine (routines) without tweens.
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            app.Step(1.0 / 60.0);
    }
    // Tween time is separate from engine time here: no frame hook connects them, so fades advance
    // by exactly the seconds a test passes. Scaled and unscaled time get the same value.
    void Tweens(float seconds) { tweens.Update(seconds, seconds); }
};

class SoundManagerTest : public ::testing::Test {
protected:
    // Each test gets its own scene. Skipping in SetUp keeps the test body from running on a
    // machine where no device could be opened.
    void SetUp() override {
        scene = std::make_unique<SoundScene>();
        if (!scene->device.IsOpen())
            GTEST_SKIP() << "no audio output here, not even the dummy one";
    }
    std::unique_ptr<SoundScene> scene;
};

TEST_F(SoundManagerTest, ThreeSourcesMadeInAdvanceAndReusedGrowingOnlyForOverlaps) {
    auto& s = *scene;
    ASSERT_NE(s.sound->Music(), nullptr);
    // One source is held for music and two are idle, so two overlapping effects fit without
    // growing the pool.
    EXPECT_EQ(s.Pool().NumTotal(), 3u);
    EXPECT_EQ(s.Pool().NumActive(), 1u) << "the music source is taken when the manager wakes";
    EXPECT_EQ(s.sound->Music()->Volume(), 0.0f);
    EXPECT_TRUE(s.sound->Music()->Loop());
    // The `true` includes inactive objects, so idle sources in the pool are checked as well.
    for (const auto* source : s.context->GetComponentsInChildren<AudioSource>(true)) {
        EXPECT_EQ(source->Object().Name(), "Sound");
    }

    auto clip = s.Clip("sounds/short.wav");
    s.sound->Play(clip);
    s.sound->Play(clip);  // a second click within the clip's length
    EXPECT_EQ(s.sound->PlayingEffects(), 2u);
    // A set of pointers counts distinct sources. The music source is also found by the search but
    // is not playing yet, so the two entries are the effects.
    std::set<AudioSource*> playing;
    for (auto* source : s.context->GetComponentsInChildren<AudioSource>(false)) {
        if (source->IsPlaying())
            playing.insert(source);
    }
    EXPECT_EQ(playing.size(), 2u) << "two overlapping sounds on two sources";
    EXPECT_EQ(s.Pool().NumTotal(), 3u);

    s.sound->Play(clip);
    EXPECT_EQ(s.Pool().NumTotal(), 4u) << "a third overlap grows the pool";

    s.Frames(36);  // 0.6 s: the clip's 0.5 s are over
    EXPECT_EQ(s.sound->PlayingEffects(), 0u);
    // Only the music source is still out, so the three finished effects have all been given back.
    EXPECT_EQ(s.Pool().NumActive(), 1u);
    for (auto* source : s.context->GetComponentsInChildren<AudioSource>(true)) {
        if (source != s.sound->Music()) {
            EXPECT_FALSE(source->IsPlaying());
        }
    }

    // Four sources less the one for music leaves three idle, exactly enough for these plays.
    for (int i = 0; i < 3; ++i)
        s.sound->Play(clip);
    EXPECT_EQ(s.sound->PlayingEffects(), 3u);
    EXPECT_EQ(s.Pool().NumTotal(), 4u) << "returned sources are reused";
}

TEST_F(SoundManagerTest, NothingPlaysWithoutAClipOrWithSoundOff) {
    auto& s = *scene;
    struct Case {
        const char* name;
        bool soundOn;
        // Takes the manager as a parameter so that one table can cover single clips, arrays and
        // tween callbacks.
        std::function<void(BaseSoundManager&)> play;
    };
    auto clip = s.Clip("sounds/short.wav");
    const Case cases[] = {
            {"sound off", false, [clip](BaseSoundManager& m) { m.Play(clip); }},
            {"sound off, from an array", false,
             [clip](BaseSoundManager& m) {
                 m.Play(std::vector{clip, clip});
             }},
            {"sound off, as a tween callback", false, [clip](BaseSoundManager& m) { m.PlayForTween(clip)(); }},
            {"no clip", true, [](BaseSoundManager& m) { m.Play(AudioClipPtr{}); }},
            {"missing file", true, [](BaseSoundManager& m) { m.Play(m.Clip("sounds/missing.ogg")); }},
            {"empty array", true, [](BaseSoundManager& m) { m.Play(std::vector<AudioClipPtr>{}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.sound->soundOn = c.soundOn;
        c.play(*s.sound);
        EXPECT_EQ(s.sound->PlayingEffects(), 0u);
        // Besides silence, this catches a source that was taken from the pool and not returned.
        EXPECT_EQ(s.Pool().NumActive(), 1u);
    }
    // The switch is read at each use.
    s.sound->soundOn = true;
    // The callback is called straight away. The rows above got silence from the same kind of
    // callback with the switch off.
    s.sound->PlayForTween(std::vector{clip})();
    EXPECT_EQ(s.sound->PlayingEffects(), 1u);
}

// The effect is due at 0.3 s. After 0.2 s nothing has played, and the second step to 0.4 s passes
// that point and starts it.
TEST_F(SoundManagerTest, EffectStartsWhereTheSequencePutsIt) {
    auto& s = *scene;
    auto sequence = s.tweens.CreateSequence();
    sequence.AppendInterval(0.3f).AppendCallback(s.sound->PlayForTween(s.Clip("sounds/short.wav")));
    s.Tweens(0.2f);
    EXPECT_EQ(s.sound->PlayingEffects(), 0u);
    s.Tweens(0.2f);
    EXPECT_EQ(s.sound->PlayingEffects(), 1u);
}

// The expected volumes come from the tween library's own curve. At half time it gives 0.75, so a
// fade-in to 0.5 has reached 0.375 and not 0.25.
float OutQuad(float t) { return Platform::Tween::Evaluate(Platform::Tween::Ease::OutQuad, t); }

TEST_F(SoundManagerTest, MusicFadesInAndOutOverAQuarterSecond) {
    auto& s = *scene;
    AudioSource* music = s.sound->Music();
    auto calm = s.Clip("sounds/calm.wav");
    s.sound->StartMusic(calm);
    // A zero-length update is enough to begin the sequence: the clip is playing, but the volume
    // has not risen from 0 yet.
    s.Tweens(0);
    EXPECT_EQ(music->Clip(), calm);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
    s.Tweens(0.125f);
    EXPECT_NEAR(music->Volume(), 0.5f * OutQuad(0.5f), 1e-4);
    s.Tweens(0.125f);
    EXPECT_FLOAT_EQ(music->Volume(), 0.5f);
    s.Tweens(1.0f);
    EXPECT_FLOAT_EQ(music->Volume(), 0.5f) << "stays at 0.5 while playing";

    s.sound->StopMusic();
    s.Tweens(0.125f);
    // Half-way through the fade-out the volume is 0.5 - 0.375 = 0.125, and the source must still
    // be playing. It stops only once the fade is complete.
    EXPECT_NEAR(music->Volume(), 0.5f - 0.5f * OutQuad(0.5f), 1e-4);
    EXPECT_TRUE(music->IsPlaying());
    s.Tweens(0.125f);
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
    EXPECT_FALSE(music->IsPlaying()) << "stopped when the fade-out completes";
}

TEST_F(SoundManagerTest, StopFollowedAtOnceByAStartEndsTheFadeOutAndStartsTheNewClip) {
    auto& s = *scene;
    AudioSource* music = s.sound->Music();
    s.sound->StartMusic(s.Clip("sounds/calm.wav"));
    // Twice the fade's length, so the music is at full volume before it is stopped.
    s.Tweens(0.5f);
    ASSERT_FLOAT_EQ(music->Volume(), 0.5f);

    s.sound->StopMusic();
    s.Tweens(0.1f);  // half-way out
    auto dreamy = s.Clip("sounds/dreamy.wav");
    // Before this call the fade-out is 0.1 / 0.25 = 0.4 done, which leaves the volume at 0.5 - 0.5
    // * 0.64 = 0.18. The call must finish that fade at once, or two tweens would work on the
    // volume of one source.
    s.sound->StartMusic(dreamy);
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f) << "the fade-out was completed at once";
    EXPECT_FALSE(music->IsPlaying());
    // The new clip starts with the next tween update, not inside StartMusic, which is why the
    // source was still silent above.
    s.Tweens(0);
    EXPECT_EQ(music->Clip(), dreamy);
    EXPECT_TRUE(music->IsPlaying());
    s.Tweens(0.25f);
    EXPECT_FLOAT_EQ(music->Volume(), 0.5f);
}

TEST_F(SoundManagerTest, ResumeAfterStopPlaysAgain) {
    auto& s = *scene;
    AudioSource* music = s.sound->Music();
    s.sound->StartMusic(s.Clip("sounds/calm.wav"));
    s.Tweens(0.5f);
    s.sound->StopMusic();
    s.Tweens(0.5f);
    ASSERT_FALSE(music->IsPlaying());

    // No clip is passed, so the one already on the source is played again, with a full fade-in
    // from 0.
    s.sound->ResumeMusic();
    s.Tweens(0);
    EXPECT_TRUE(music->IsPlaying());
    s.Tweens(0.125f);
    EXPECT_NEAR(music->Volume(), 0.5f * OutQuad(0.5f), 1e-4);
    s.Tweens(0.125f);
    EXPECT_FLOAT_EQ(music->Volume(), 0.5f);
}

TEST_F(SoundManagerTest, MusicOffSetsTheClipButStaysSilentUntilMusicIsOn) {
    auto& s = *scene;
    AudioSource* music = s.sound->Music();
    s.sound->musicOn = false;
    auto calm = s.Clip("sounds/calm.wav");
    auto sequence = s.sound->StartMusic(calm);
    s.Tweens(0.5f);
    // Either state is accepted, because a finished sequence may already have been retired by the
    // manager.
    EXPECT_TRUE(sequence.IsComplete() || !sequence.IsActive()) << "an empty sequence still completes";
    EXPECT_EQ(music->Clip(), calm);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
    // Resuming with music off must stay silent too, not only starting.
    s.sound->ResumeMusic();
    s.Tweens(0.5f);
    EXPECT_FALSE(music->IsPlaying());

    s.sound->musicOn = true;  // read at the next start
    // The clip set while music was off is the one that plays now, without another StartMusic.
    s.sound->ResumeMusic();
    s.Tweens(0.25f);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->Volume(), 0.5f);
}

// The music begins after the outer interval of 0.5 s. At 0.4 s it is silent, although a sequence
// running on its own would have started with the first update. At 0.6 s it plays, and at 0.85 s
// the fade, due to end at 0.75 s, is complete.
TEST_F(SoundManagerTest, MusicSequencesNestInACallersSequence) {
    auto& s = *scene;
    AudioSource* music = s.sound->Music();
    auto outer = s.tweens.CreateSequence();
    outer.AppendInterval(0.5f).Append(s.sound->StartMusic(s.Clip("sounds/calm.wav")));
    s.Tweens(0.4f);
    EXPECT_FALSE(music->IsPlaying());
    s.Tweens(0.2f);
    EXPECT_TRUE(music->IsPlaying());
    s.Tweens(0.25f);
    EXPECT_FLOAT_EQ(music->Volume(), 0.5f);
}

TEST(SwitchImageComponent, ShowsThePictureOfTheIndex) {
    Testing::FrameworkScene scene;
    SwitchImageComponent* toggle = nullptr;
    Platform::Engine::Image* image = nullptr;
    scene.Build([&](GameObject& root) {
        GameObject& object = root.AddChild("Switch");
        // The picture component is added before the switch, which is expected to take the image on
        // its own object as its target.
        image = &object.AddComponent<Platform::Engine::Image>();
        toggle =
                &object.AddComponent<SwitchImageComponent>(std::vector<std::string>{"art/ui/off.svg", "art/ui/on.svg"});
    });
    ASSERT_EQ(toggle->TargetImage(), image);
    toggle->Switch(1);
    EXPECT_EQ(image->Sprite(), "art/ui/on.svg");
    toggle->Switch(0);
    EXPECT_EQ(image->Sprite(), "art/ui/off.svg");
    // Two pictures make 0 and 1 the valid indexes, so 2 is the first one beyond them and the last
    // picture shown must remain.
    toggle->Switch(2);
    EXPECT_EQ(image->Sprite(), "art/ui/off.svg") << "an index outside the pictures changes nothing";
}

}  // namespace
}  // namespace Tindrel::Sound
