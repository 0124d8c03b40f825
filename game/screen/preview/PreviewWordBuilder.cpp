/*
 * Assembles two independent objects, the preview word and the spawner of flying letters. Each gets
 * its own context and an installer holding a letter template, and its main component is added
 * last. Both templates come from the same function, so a flying copy is built just like the
 * preview letter it stands for, provided both are given the same gap.
 */
#include "game/screen/preview/PreviewWordBuilder.hpp"

#include "game/screen/field/WordFieldLayout.hpp"
#include "game/screen/field/WordsFieldBuilder.hpp"
#include "game/screen/preview/LetterPreviewWordComponent.hpp"
#include "game/screen/preview/PreviewWordComponent.hpp"
#include "game/screen/preview/PreviewWordInstaller.hpp"
#include "game/screen/preview/TempLettersSpawnerDialPanelComponent.hpp"
#include "game/screen/preview/TempLettersSpawnerInstaller.hpp"
#include "platform/di/ContextComponent.hpp"
#include "platform/engine/GameObject.hpp"

namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel {

using ::Platform::Engine::GameObject;

namespace {

::Platform::DI::ObjectTemplate PreviewLetterTemplate(float gap) {
    // Captures the gap by value, because the template is kept by an installer and used after this
    // call has ended. The cell parts are those of the word field, under the preview's letter
    // component.
    return [gap](GameObject& cell) {
        WordsField::BuildLetterCellParts(cell, gap);
        cell.AddComponent<Preview::LetterPreviewWordComponent>();
    };
}

}  // namespace

Preview::PreviewWordComponent& BuildPreviewWord(GameObject& parent, const PreviewWordSettings& settings) {
    GameObject& preview = parent.AddChild("PreviewWord");
    preview.Transform().Stretch();
    auto& context = preview.AddComponent<::Platform::DI::ObjectContext>();
    auto& installer = preview.AddComponent<Preview::PreviewWordInstaller>(PreviewLetterTemplate(settings.cellGap));
    context.AddInstaller(installer);
    auto& layout = preview.AddComponent<WordsField::Word::WordFieldLayout>();
    layout.SetChildAlignment(Tindrel::UI::ChildAlignment::MiddleCenter);
    layout.SetPadding(settings.padding);
    // Comes after the installer and the layout, since its Construct looks for the letter pool and
    // for the layout beside it.
    auto& component = preview.AddComponent<Preview::PreviewWordComponent>();
    // The sounds can be set after the component is added: they are read when an outcome animation
    // is built, not in Construct.
    component.correctSound = settings.correctSound;
    component.extraSound = settings.extraSound;
    component.warningSound = settings.warningSound;
    component.mistakeSound = settings.mistakeSound;
    return component;
}

// Unlike the preview, the spawner gets no layout, so no layout group on this object arranges its
// letters.
TempLettersSpawner::TempLettersSpawnerDialPanelComponent& BuildTempLettersSpawner(GameObject& parent, float cellGap) {
    GameObject& spawner = parent.AddChild("TempLettersSpawner");
    spawner.Transform().Stretch();
    auto& context = spawner.AddComponent<::Platform::DI::ObjectContext>();
    auto& installer =
            spawner.AddComponent<TempLettersSpawner::TempLettersSpawnerInstaller>(PreviewLetterTemplate(cellGap));
    context.AddInstaller(installer);
    return spawner.AddComponent<TempLettersSpawner::TempLettersSpawnerDialPanelComponent>();
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::DialPanel
