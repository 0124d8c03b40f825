/*
 * Redraws the parts of a pack card from the configured pack and the player's progress. Elements
 * that need a component take it in ConstructElement, and UpdateElementPackData then writes to it
 * on each refresh. No progress is remembered between refreshes, so an update works from the
 * current record. Where something an element needs is missing, it leaves its display untouched,
 * except that the label and the buttons fall back to a fixed state when there is no progress.
 */
#include "game/select/packs/ElementsPackComponents.hpp"

#include "game/data/PackInfo.hpp"
#include "game/data/PacksProgressSimplePlayerData.hpp"
#include "game/theme/LocaleText.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/engine/RectTransform.hpp"
#include "platform/engine/Text.hpp"

#include <string>

namespace Lantrove::GameSystem::Screens::SelectLevel {

using ::Platform::Engine::Color;
using Tindrel::Components::InjectFromSibling;

namespace {

Color ToColor(const Data::PackColor& c) { return Color{c.r, c.g, c.b, c.a}; }

// Configuration pictures are named without folder and extension ("packs/pack_0").
std::string ArtPath(const std::string& name) { return name.empty() ? std::string{} : "art/" + name + ".svg"; }

}  // namespace

void TitleElementPackComponent::ConstructElement(::Platform::DI::Injector& in) {
    _text = InjectFromSibling<Localization::LocaleText>(in);
}

void TitleElementPackComponent::UpdateElementPackData(std::int32_t packId) {
    if (_text != nullptr) {
        // Pack 3 asks for the text PACK[3]. The configuration is not consulted, so an id outside
        // the list still sets a key.
        _text->Set(Localization::LocaleText::Format("PACK[{0}]", {std::to_string(packId)}), std::nullopt);
    }
}

void CountLettersElementPackComponent::ConstructElement(::Platform::DI::Injector& in) {
    _text = InjectFromSibling<Localization::LocaleText>(in);
}

void CountLettersElementPackComponent::UpdateElementPackData(std::int32_t packId) {
    const Data::PackInfo* pack = Pack(packId);
    if (_text != nullptr && pack != nullptr) {
        _text->Set(Localization::LocaleText::Format("COUNT_LETTERS[{0}]", {std::to_string(pack->CountLetters)}),
                   std::nullopt);
    }
}

void IconElementPackComponent::ConstructElement(::Platform::DI::Injector& in) {
    _image = InjectFromSibling<::Platform::Engine::Image>(in);
}

void IconElementPackComponent::UpdateElementPackData(std::int32_t packId) {
    const Data::PackInfo* pack = Pack(packId);
    if (_image != nullptr && pack != nullptr) {
        // An icon named "packs/pack_0" becomes "art/packs/pack_0.svg".
        _image->SetSprite(ArtPath(pack->Icon));
    }
}

void ColorImageElementPackComponent::ConstructElement(::Platform::DI::Injector& in) {
    _image = InjectFromSibling<::Platform::Engine::Image>(in);
}

void ColorImageElementPackComponent::UpdateElementPackData(std::int32_t packId) {
    const Data::PackInfo* pack = Pack(packId);
    if (_image != nullptr && pack != nullptr) {
        _image->SetColor(ToColor(pack->Color));
    }
}

void LabelElementPackComponent::UpdateElementPackData(std::int32_t packId) {
    const auto* progress = Progress();
    // Without a player record the pack counts as not open, so the overlay goes on and the label
    // off.
    const bool opened = progress != nullptr && progress->IsOpenedPack(packId);
    if (_disabled != nullptr) {
        _disabled->SetActive(!opened);
    }
    const Data::PackInfo* pack = Pack(packId);
    if (label != nullptr) {
        label->Object().SetActive(opened);
        // A closed pack's label is hidden, so its colour waits for the refresh that finds the pack
        // open.
        if (opened && pack != nullptr) {
            label->SetColor(ToColor(pack->Color));
        }
    }
}

void ButtonsElementPackComponent::UpdateElementPackData(std::int32_t packId) {
    const auto* progress = Progress();
    // With last = 2, pack 1 shows done, pack 2 play and pack 3 lock. Without progress last is 0,
    // which leaves pack 0 playable and later ones locked.
    const std::int32_t last = progress != nullptr ? progress->LastOpenedPackId() : 0;
    if (lock != nullptr) {
        lock->SetActive(packId > last);
    }
    if (done != nullptr) {
        done->SetActive(packId < last);
    }
    if (play != nullptr) {
        play->SetActive(packId == last);
    }
}

void TextProgressElementPackComponent::ConstructElement(::Platform::DI::Injector& in) {
    _text = InjectFromSibling<::Platform::Engine::Text>(in);
}

void TextProgressElementPackComponent::UpdateElementPackData(std::int32_t packId) {
    const Data::PackInfo* pack = Pack(packId);
    const auto* progress = Progress();
    if (_text != nullptr && pack != nullptr && progress != nullptr) {
        const std::int32_t level = progress->GetCurrentLevel(packId);
        // The player's stored level is normalised by the pack first, while the total is the
        // configured level count.
        _text->SetText(std::to_string(pack->CalcNormalizedLevel(level)) + "/" + std::to_string(pack->CountLevels));
    }
}

void FillProgressbarElementPackComponent::UpdateElementPackData(std::int32_t packId) {
    const Data::PackInfo* pack = Pack(packId);
    const auto* progress = Progress();
    if (pack != nullptr && progress != nullptr) {
        // Only the x anchors move; the y anchors are read back and kept. A share of 0.25 puts the
        // right anchor a quarter of the way across the parent, so the bar follows the parent's
        // width without being recalculated.
        auto& rect = Object().Transform();
        rect.SetAnchorMin({0, rect.AnchorMin().y});
        rect.SetAnchorMax({pack->CalcProgress(progress->GetCurrentLevel(packId), false), rect.AnchorMax().y});
    }
}

void LoopNumberElementPackComponent::ConstructElement(::Platform::DI::Injector& in) {
    _text = InjectFromSibling<Localization::LocaleText>(in);
}

void LoopNumberElementPackComponent::UpdateElementPackData(std::int32_t packId) {
    const Data::PackInfo* pack = Pack(packId);
    const auto* progress = Progress();
    if (_text != nullptr && pack != nullptr && progress != nullptr) {
        const std::int32_t loop = pack->CalcLoopNumber(progress->GetCurrentLevel(packId));
        // The wording is set in loop 0 as well, while the Text is disabled; from loop 1 on the
        // Text is enabled.
        _text->Set("PACKS.LOOP", Localization::LocaleText::Arguments{std::to_string(loop)});
        // Hidden in the first loop; the object stays active so that it keeps listening.
        if (auto* text = Object().GetComponent<::Platform::Engine::Text>()) {
            text->SetEnabled(loop > 0);
        }
    }
}

}  // namespace Lantrove::GameSystem::Screens::SelectLevel
