/*
 * Checks the wave effect: a spawner takes a wave object from a pool, grows it from nothing to the
 * spawner's width while its colour fades out, and gives it back. An auto spawner repeats this for
 * as long as its object is active. The component templates get their colour type, colour setter
 * and sound through TestWave, whose static sound journal belongs to the running fixture. SetUp
 * builds the scene with a pool of two waves, and the tests then move time by tween steps or by
 * whole frames and watch the pool's counts.
 */
#include "framework/animations/AutoWaveSpawnerComponent.hpp"
#include "framework/animations/SimpleWaveComponent.hpp"
#include "framework/animations/WaveSpawnerComponent.hpp"
#include "framework/animations/WaveSpawnerInstaller.hpp"

#include "framework/animations/AnimationSceneSupport.hpp"
#include "platform/di/ContextComponent.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace Tindrel::Animations {
namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Testing::AnimationScene;
using Testing::Near;

// A palette of two colours, standing in for the game's: a setter that colours the image on
// its object from a colour type and an opacity factor.
enum class TestColor { Accent = 1, Positive = 2 };

// Holds a colour type and an opacity factor and writes their product to the image after each
// change. The type and the factor are kept apart so that a fade can move the factor alone, without
// knowing the colour.
class TestColorSetter final : public Components::BaseTindrelComponent {
public:
    void Set(TestColor type, float alpha) {
        _type = type;
        _alpha = alpha;
        Apply();
    }
    // Both lambdas capture this, and no target is set on the tween here. The caller has to make
    // sure that the tween no longer steps once the setter is destroyed.
    Platform::Tween::Tween AnimationAlpha(float alpha, float duration) {
        return _tweens->To<float>([this] { return _alpha; },
                                  [this](float a) {
                                      _alpha = a;
                                      Apply();
                                  },
                                  alpha, duration);
    }
    TestColor Type() const { return _type; }

protected:
    // Apply uses _image without a null check, so Set must not be called before injection has run.
    void Construct(Platform::DI::Injector& in) override {
        _tweens = in.Get<Platform::Tween::TweenManager>();
        _image = Components::InjectFromSibling<Image>(in);
    }

private:
    void Apply() {
        const Color base = _type == TestColor::Accent ? Color{1, 0.5f, 0, 1} : Color{0, 1, 0, 1};
        // The factor scales the base alpha and leaves the other channels alone: Accent at 0.5
        // gives {1, 0.5, 0, 0.5}.
        _image->SetColor(base.WithAlpha(base.a * _alpha));
    }

    Platform::Tween::TweenManager* _tweens = nullptr;
    Image* _image = nullptr;
    TestColor _type = TestColor::Accent;
    float _alpha = 1;
};

// Supplies the static functions through which the wave templates reach the colour setter and the
// sound, so the templates need not know either type.
struct TestWave {
    using ColorType = TestColor;
    using ColorSetter = TestColorSetter;
    // The functions here are static and have no fixture at hand, so the journal is reached through
    // this pointer. It is null outside a test, and PlaySound then records nothing.
    static inline std::vector<std::string>* sounds = nullptr;

    static void SetColor(ColorSetter& setter, ColorType type, float alpha) { setter.Set(type, alpha); }
    static Platform::Tween::Tween AnimationAlpha(ColorSetter& setter, float alpha, float duration) {
        return setter.AnimationAlpha(alpha, duration);
    }
    static void PlaySound(Sound::BaseSoundManager* sound, const std::shared_ptr<Platform::Engine::AudioClip>& clip) {
        if (sounds != nullptr) {
            // The longer text needs both a sound manager and a null clip. A missing manager gives
            // plain "wave", so the test that expects the longer text also proves that the manager
            // was injected.
            sounds->push_back(sound != nullptr && clip == nullptr ? "wave (no clip)" : "wave");
        }
    }
};

using Wave = SimpleWaveComponent<TestWave>;
using Spawner = WaveSpawnerComponent<TestWave>;
using AutoSpawner = AutoWaveSpawnerComponent<TestWave>;

// Builds the parts of one pooled wave. The setter takes the Image from its own object, and the
// wave's colour calls go to the setter, so the three belong on the same object.
void BuildWave(GameObject& wave) {
    wave.AddComponent<Image>();
    wave.AddComponent<TestColorSetter>();
    wave.AddComponent<Wave>();
}

struct WaveTest : ::testing::Test {
    AnimationScene s;
    std::vector<std::string> sounds;
    GameObject* waves = nullptr;
    Spawner* spawner = nullptr;
    AutoSpawner* autoSpawner = nullptr;

    void SetUp() override {
        TestWave::sounds = &sounds;
        s.Build([&](GameObject& root) {
            waves = &root.AddChild("Waves");
            auto& installer = waves->AddComponent<WaveSpawnerInstaller<TestWave>>(BuildWave, 2);
            waves->AddComponent<Platform::DI::ObjectContext>().AddInstaller(installer);
            GameObject& button = waves->AddChild("Button");
            // Width and height differ on purpose for the tests: a wave ends at 300 by 300, which
            // shows that the width sets both sides.
            button.Transform().SetSizeDelta({300, 120});
            spawner = &button.AddComponent<Spawner>("art/ui/wave.svg", nullptr);
            GameObject& idle = waves->AddChild("Idle");
            // Switched off while the scene is built, so the auto spawner sends nothing until a
            // test activates the object.
            idle.SetActive(false);
            idle.Transform().SetSizeDelta({200, 200});
            idle.AddComponent<Spawner>("art/ui/wave.svg", nullptr);
            autoSpawner = &idle.AddComponent<AutoSpawner>(TestColor::Positive, 1.0f, 0.5f);
        });
    }
    // The vector dies with the fixture, so the static pointer has to be cleared or it would be
    // left dangling.
    void TearDown() override { TestWave::sounds = nullptr; }

    // Dereferences the spawner's pool, so it is valid only after SetUp has built and injected the
    // scene.
    Spawner::WavePool& Pool() { return *spawner->Pool(); }
};

TEST_F(WaveTest, PoolMadeInAdvanceWithNamedInactiveWaves) {
    ASSERT_NE(spawner->Pool(), nullptr);
    EXPECT_EQ(Pool().NumTotal(), 2u);
    EXPECT_EQ(Pool().NumActive(), 0u);
    int named = 0;
    for (const auto& child : waves->Children()) {
        if (child->Name() == "Wave") {
            ++named;
            EXPECT_FALSE(child->ActiveSelf());
        }
    }
    EXPECT_EQ(named, 2);
}

TEST_F(WaveTest, OneWaveGrowsToTheSpawnerWidthFadesAndGoesBack) {
    spawner->AnimationWave(TestColor::Accent, 1.0f);
    ASSERT_EQ(Pool().NumActive(), 1u);
    Wave* wave = Pool().SpawnedItems()[0];
    auto* picture = wave->Object().GetComponent<Image>();
    EXPECT_TRUE(wave->Object().ActiveSelf());
    EXPECT_EQ(picture->Sprite(), "art/ui/wave.svg");
    // Size and colour are already set when AnimationWave returns, before any tween step, so a
    // reused wave does not show its old look.
    EXPECT_EQ(wave->Transform().SizeDelta(), (Platform::Engine::Vector2{0, 0}));
    EXPECT_EQ(picture->GetColor(), (Color{1, 0.5f, 0, 1}));

    s.Tweens(0);
    EXPECT_EQ(sounds, (std::vector<std::string>{"wave (no clip)"}));
    s.Tweens(0.5f);
    const float midSize = wave->Transform().SizeDelta().x;
    EXPECT_GT(midSize, 0);
    EXPECT_LT(midSize, 300);
    EXPECT_LT(picture->GetColor().a, 1);
    s.Tweens(0.5f);
    EXPECT_TRUE(Near(wave->Transform().SizeDelta().x, 300));
    EXPECT_TRUE(Near(wave->Transform().SizeDelta().y, 300));
    EXPECT_TRUE(Near(picture->GetColor().a, 0));
    EXPECT_EQ(Pool().NumActive(), 0u);
    EXPECT_FALSE(wave->Object().ActiveSelf());
}

TEST_F(WaveTest, WavesAreReusedAndThePoolGrowsOnlyWhenAllAreOut) {
    spawner->AnimationWave(TestColor::Accent, 1.0f);
    spawner->AnimationWave(TestColor::Accent, 2.0f);
    spawner->AnimationWave(TestColor::Positive, 2.0f);
    // The pool starts with two waves and the third request finds both out, so it grows by one to
    // 3.
    EXPECT_EQ(Pool().NumTotal(), 3u);
    Wave* first = Pool().SpawnedItems()[0];
    s.Tweens(0);
    // Of the lengths 1, 2 and 2 s, just the first has run out after 1 s.
    s.Tweens(1.0f);  // the first is back
    EXPECT_EQ(Pool().NumActive(), 2u);
    spawner->AnimationWave(TestColor::Positive, 1.0f);
    EXPECT_EQ(Pool().NumTotal(), 3u);
    EXPECT_EQ(Pool().SpawnedItems().back(), first);  // the one returned is taken again
    EXPECT_EQ(first->Transform().SizeDelta(), (Platform::Engine::Vector2{0, 0}));
    EXPECT_EQ(first->Object().GetComponent<TestColorSetter>()->Type(), TestColor::Positive);
    // The two 2 s waves have 1 s left and the new one lasts 1 s, so all three end in this step.
    s.Tweens(1.0f);
    EXPECT_EQ(Pool().NumActive(), 0u);
    EXPECT_EQ(Pool().NumInactive(), 3u);
}

TEST_F(WaveTest, ReactivatedSpawnerReturnsEveryWaveAndOldTweensLeaveReusedWavesAlone) {
    spawner->AnimationWave(TestColor::Accent, 1.0f);
    s.Tweens(0);
    s.Tweens(0.5f);
    Wave* wave = Pool().SpawnedItems()[0];
    spawner->Object().SetActive(false);
    spawner->Object().SetActive(true);
    EXPECT_EQ(Pool().NumActive(), 0u);
    // Out again for a new, slower wave: the first wave's tween no longer writes to it nor
    // returns it early.
    spawner->AnimationWave(TestColor::Accent, 4.0f);
    // The check that follows means something only if the pool hands out the same object again.
    ASSERT_EQ(Pool().SpawnedItems().back(), wave);
    s.Tweens(0);
    s.Tweens(0.75f);  // the first wave's tween has ended by now
    EXPECT_EQ(Pool().NumActive(), 1u);
    // The size follows 300 * (1 - (1 - t)^2). With t = 0.75 / 4 = 0.1875 that is about 102, far
    // from the 300 the first wave's tween would have written at its end.
    EXPECT_TRUE(Near(wave->Transform().SizeDelta().x, 300 * (1 - (1 - 0.75f / 4) * (1 - 0.75f / 4)), 0.5f));
}

TEST_F(WaveTest, WavesDestroyedMidAnimationAreLeftAlone) {
    spawner->AnimationWave(TestColor::Accent, 1.0f);
    s.Tweens(0);
    s.Tweens(0.25f);
    waves->Destroy();
    s.Step(1.0f / 60);
    s.Tweens(1.0f);  // the spawner's sequence ends after its wave and pool are gone
    // Besides leaving the destroyed objects alone, the sequence has to end, so that no tween stays
    // in the manager.
    EXPECT_EQ(s.tweens.AliveCount(), 0);
}

TEST_F(WaveTest, AutoSpawnerSendsWavesWhileActiveAndReturnsThemWhenInactive) {
    GameObject& idle = autoSpawner->Object();
    idle.SetActive(true);
    s.Tweens(0);
    auto& pool = *idle.GetComponent<Spawner>()->Pool();
    EXPECT_EQ(pool.NumActive(), 1u);  // the first wave at once
    // 0.6 s is past the 0.5 s period but within the 1 s life of the first wave, so both waves are
    // out together.
    for (int i = 0; i < 36; ++i) {    // 0.6 s
        s.Step(1.0f / 60);
    }
    EXPECT_EQ(pool.NumActive(), 2u);  // a second after the period
    EXPECT_EQ(pool.SpawnedItems()[0]->Object().GetComponent<TestColorSetter>()->Type(), TestColor::Positive);

    idle.SetActive(false);
    EXPECT_EQ(pool.NumActive(), 0u);
    EXPECT_FALSE(s.tweens.IsTweening(autoSpawner));
    const std::size_t total = pool.NumTotal();
    // One second covers two periods, so a routine that was still running would have sent waves by
    // the end.
    for (int i = 0; i < 60; ++i) {
        s.Step(1.0f / 60);
    }
    EXPECT_EQ(pool.NumActive(), 0u);  // no routine left running
    EXPECT_EQ(pool.NumTotal(), total);
}

}  // namespace
}  // namespace Tindrel::Animations
