#pragma once
// The elements of a pack card, each on its own object (level is the pack's completed-level
// count of the player's progress):
//   TitleElementPackComponent           the localised "PACK[id]" on its LocaleText
//   CountLettersElementPackComponent    the localised "COUNT_LETTERS[n]" (letters on the dial)
//   IconElementPackComponent            the pack's picture on its Image
//   ColorImageElementPackComponent      its Image tinted with the pack's colour
//   LabelElementPackComponent           a pack not yet open: the `_disabled` overlay on; an open
//                                       pack: overlay off and the `label` image in the pack's colour
//   ButtonsElementPackComponent         exactly one of `lock` (after the current pack), `done`
//                                       (before it) and `play` (the current pack)
//   TextProgressElementPackComponent    "normalised level/levels" (17/40) on its Text
//   FillProgressbarElementPackComponent its rectangle's right anchor at the pack's share done
//   LoopNumberElementPackComponent      the loops done of an infinite pack ("Round 2")
#include "game/select/packs/BaseElementPackComponent.hpp"

namespace Platform::Engine {
class GameObject;
class Image;
class Text;
}  // namespace Platform::Engine
namespace Lantrove::Localization {
class LocaleText;
}

namespace Lantrove::GameSystem::Screens::SelectLevel {

class TitleElementPackComponent final : public BaseElementPackComponent {
protected:
    void ConstructElement(::Platform::DI::Injector& in) override;
    void UpdateElementPackData(std::int32_t packId) override;

private:
    Localization::LocaleText* _text = nullptr;
};

class CountLettersElementPackComponent final : public BaseElementPackComponent {
protected:
    void ConstructElement(::Platform::DI::Injector& in) override;
    void UpdateElementPackData(std::int32_t packId) override;

private:
    Localization::LocaleText* _text = nullptr;
};

class IconElementPackComponent final : public BaseElementPackComponent {
protected:
    void ConstructElement(::Platform::DI::Injector& in) override;
    void UpdateElementPackData(std::int32_t packId) override;

private:
    ::Platform::Engine::Image* _image = nullptr;
};

class ColorImageElementPackComponent final : public BaseElementPackComponent {
protected:
    void ConstructElement(::Platform::DI::Injector& in) override;
    void UpdateElementPackData(std::int32_t packId) override;

private:
    ::Platform::Engine::Image* _image = nullptr;
};

class LabelElementPackComponent final : public BaseElementPackComponent {
public:
    // Set by the scene.
    ::Platform::Engine::GameObject* _disabled = nullptr;
    ::Platform::Engine::Image* label = nullptr;

protected:
    void UpdateElementPackData(std::int32_t packId) override;
};

class ButtonsElementPackComponent final : public BaseElementPackComponent {
public:
    // Set by the scene.
    ::Platform::Engine::GameObject* lock = nullptr;
    ::Platform::Engine::GameObject* done = nullptr;
    ::Platform::Engine::GameObject* play = nullptr;

protected:
    void UpdateElementPackData(std::int32_t packId) override;
};

class TextProgressElementPackComponent final : public BaseElementPackComponent {
protected:
    void ConstructElement(::Platform::DI::Injector& in) override;
    void UpdateElementPackData(std::int32_t packId) override;

private:
    ::Platform::Engine::Text* _text = nullptr;
};

class FillProgressbarElementPackComponent final : public BaseElementPackComponent {
protected:
    void UpdateElementPackData(std::int32_t packId) override;
};

class LoopNumberElementPackComponent final : public BaseElementPackComponent {
protected:
    void ConstructElement(::Platform::DI::Injector& in) override;
    void UpdateElementPackData(std::int32_t packId) override;

private:
    Localization::LocaleText* _text = nullptr;
};

}  // namespace Lantrove::GameSystem::Screens::SelectLevel
