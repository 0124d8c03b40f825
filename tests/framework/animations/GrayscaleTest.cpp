/*
 * Checks that greying is done by handing shared materials to every image under a component, and
 * that a clock component feeds a growing time to a set of materials. The fixture builds a card
 * with two image groups. Tests then switch a group directly, or go through the card, which passes
 * the change to both groups. Comparing material pointers is enough to tell the states apart, as
 * the fixture's one materials object supplies them all.
 */
#include "framework/animations/GrayscalableImagesComponent.hpp"
#include "framework/animations/GrayscaleComponent.hpp"
#include "framework/animations/GrayscaleMaterials.hpp"
#include "framework/animations/SetCurrentTimeToMaterial.hpp"

#include "framework/animations/AnimationSceneSupport.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"

#include <gtest/gtest.h>

namespace Tindrel::Animations {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::Material;
using Testing::AnimationScene;
using Testing::Near;

struct GrayscaleTest : ::testing::Test {
    AnimationScene s;
    GrayscaleMaterials materials{GrayscaleMaterialNames{}};
    GrayscaleComponent* card = nullptr;
    GrayscalableImagesComponent* top = nullptr;
    GrayscalableImagesComponent* bottom = nullptr;
    std::vector<Image*> topImages;
    Image* hidden = nullptr;

    void SetUp() override {
        // Bound before the scene is built, since the components need the materials as soon as they
        // are created.
        s.scene.project.Bind<GrayscaleMaterials>().FromInstance(materials);
        s.Build([&](GameObject& root) {
            GameObject& cardObject = root.AddChild("Card");
            card = &cardObject.AddComponent<GrayscaleComponent>();
            GameObject& topObject = cardObject.AddChild("Top");
            // Added before its images exist, yet three are expected later, so the images cannot be
            // gathered inside AddComponent.
            top = &topObject.AddComponent<GrayscalableImagesComponent>();
            topImages.push_back(&topObject.AddComponent<Image>());
            topImages.push_back(&topObject.AddChild("Icon").AddComponent<Image>());
            GameObject& inactive = topObject.AddChild("Badge");
            // Switched off before the image is added, so that image is never active in these
            // tests.
            inactive.SetActive(false);
            hidden = &inactive.AddComponent<Image>();
            topImages.push_back(hidden);
            GameObject& bottomObject = cardObject.AddChild("Bottom");
            bottom = &bottomObject.AddComponent<GrayscalableImagesComponent>();
            bottomObject.AddComponent<Image>();
        });
    }
    // Compares identity, not content: an equal copy of the material would fail.
    void ExpectTop(const std::shared_ptr<Material>& material) {
        for (Image* image : topImages) {
            EXPECT_EQ(image->GetMaterial(), material) << image->Object().Name();
        }
    }
};

TEST_F(GrayscaleTest, ImagesBelowGetThePlainMaterialAtCreationInactiveOnesToo) {
    EXPECT_EQ(top->Images().size(), 3u);
    EXPECT_EQ(card->Childs(), (std::vector<GrayscalableImagesComponent*>{top, bottom}));
    ExpectTop(materials.Simple());
    EXPECT_EQ(hidden->GetMaterial()->Effect(), "simple");
    // Null stands for the plain state, although the images do carry a material.
    EXPECT_EQ(top->GrayscaleMaterial(), nullptr);
}

TEST_F(GrayscaleTest, SwitchesBetweenGreyHalfGreyAndPlain) {
    top->SetGrayscale(true);
    ExpectTop(materials.Grayscale());
    // Goes from grey to half grey directly, with no switching off in between.
    top->SetHalfGrayscale(true);
    ExpectTop(materials.HalfGrayscale());
    top->SetGrayscale(false);  // from half grey as well
    ExpectTop(materials.Simple());
    EXPECT_EQ(top->GrayscaleMaterial(), nullptr);
    // Switching off what is off changes nothing, not even a material set by hand meanwhile.
    auto own = std::make_shared<Material>("shine");
    topImages[0]->SetMaterial(own);
    top->SetHalfGrayscale(false);
    EXPECT_EQ(topImages[0]->GetMaterial(), own);

    // The first image still has its own material from above, so this also shows that switching on
    // replaces a material set by hand.
    card->SetHalfGrayscale(true);
    ExpectTop(materials.HalfGrayscale());
    EXPECT_EQ(bottom->GrayscaleMaterial(), materials.HalfGrayscale().get());
}

TEST_F(GrayscaleTest, GreyToColourRunsTheSharedProgressThenRestoresThePlainMaterial) {
    card->SetGrayscale(true);
    Platform::Tween::Sequence animation = card->AnimationGrayscaleToColor(2.0f);
    // The material is swapped when the animation is created, before any tween update, and its
    // progress starts at 1, which is full grey.
    ExpectTop(materials.DynamicGrayscale());
    EXPECT_EQ(bottom->GrayscaleMaterial(), materials.DynamicGrayscale().get());
    // All images share this one material, so a single progress value recolours both groups.
    const Material& dynamic = *materials.DynamicGrayscale();
    EXPECT_FLOAT_EQ(dynamic.GetFloat("_Progress"), 1);
    EXPECT_FLOAT_EQ(animation.Duration(), 2.0f);

    s.Tweens(0);
    s.Tweens(1.0f);
    const float mid = dynamic.GetFloat("_Progress");
    // Only the bounds are checked, so the easing curve may change without breaking the test.
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, 1);
    s.Tweens(1.0f);
    EXPECT_FLOAT_EQ(dynamic.GetFloat("_Progress"), 0);
    // At progress 0 the plain material returns and the groups are back to null, as if never
    // greyed.
    ExpectTop(materials.Simple());
    EXPECT_EQ(bottom->GrayscaleMaterial(), nullptr);
}

TEST(SetCurrentTimeToMaterialTest, TimeGrowsByTheFrameStepAndWrapsAtThePeriod) {
    AnimationScene s;
    auto fast = std::make_shared<Material>("wave");
    // Speed 2 gives a period of pi, one full turn of 2 pi divided by 2.
    fast->SetFloat("_Speed", 2);
    auto still = std::make_shared<Material>("wave");
    SetCurrentTimeToMaterial* clock = nullptr;
    s.Build([&](GameObject& root) {
        clock = &root.AddChild("ShaderClock")
                         .AddComponent<SetCurrentTimeToMaterial>(std::vector<std::shared_ptr<Material>>{fast, still});
    });
    // Calls Advance directly to get exact whole seconds without engine frames.
    for (int i = 0; i < 3; ++i) {
        clock->Advance(1.0f);
    }
    // 3 s is within the first period of pi: the stored time is the sum.
    EXPECT_FLOAT_EQ(fast->GetFloat("_CurrentTime"), 3.0f);
    EXPECT_FLOAT_EQ(clock->Times()[0], 3.0f);
    clock->Advance(1.0f);  // 4 s: past pi, the shader sees 4, the stored time wraps
    EXPECT_FLOAT_EQ(fast->GetFloat("_CurrentTime"), 4.0f);
    // The material got the sum before wrapping, while about 0.858 is stored for the next step.
    EXPECT_NEAR(clock->Times()[0], 4.0f - 3.1415927f, 1e-5f);
    clock->Advance(1.0f);
    // The wrap becomes visible one step late: 0.858 + 1 is about 1.858.
    EXPECT_NEAR(fast->GetFloat("_CurrentTime"), 5.0f - 3.1415927f, 1e-5f);
    // A material without a speed has no period: its time just grows.
    EXPECT_FLOAT_EQ(still->GetFloat("_CurrentTime"), 5.0f);

    // Each engine frame adds the frame's step.
    const float before = fast->GetFloat("_CurrentTime");
    // Here the engine drives the component. The time is far enough below pi that this small step
    // cannot wrap it.
    s.Step(1.0f / 60);
    EXPECT_NEAR(fast->GetFloat("_CurrentTime"), before + 1.0f / 60, 1e-5f);
    EXPECT_NEAR(still->GetFloat("_CurrentTime"), 5.0f + 1.0f / 60, 1e-5f);
}

}  // namespace
}  // namespace Tindrel::Animations
