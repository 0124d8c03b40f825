/*
 * Runs one looping gesture at a time for the pointer found among the children. A start goes
 * through Switch, which builds the gesture's repeater at once or, while another loops, as that
 * one's completion step; StopTutorial uses the same completion hook to run Finish. _running tells
 * whether a repeater is live, and _generation lets a completion step check that no later start or
 * stop has replaced it.
 */
#include "game/screen/tutorial/TutorialComponent.hpp"

#include "framework/animations/TweenHelper.hpp"
#include "game/screen/tutorial/PointerComponent.hpp"
#include "platform/di/Injector.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/tween/TweenManager.hpp"

namespace Lantrove::GameSystem::Screens::Common {

void TutorialComponent::Construct(::Platform::DI::Injector& in) {
    _pointer = Tindrel::Components::InjectFromChildren<PointerComponent>(in);
    _tweens = in.Get<::Platform::Tween::TweenManager>();
}

void TutorialComponent::Reinitialise() {
    // A gesture the dial started while the screen became active (it may come first) stays.
    if (!_running) {
        SetPointerActive(false);
    }
}

void TutorialComponent::OnDisabled() { FastStopTutorial(); }

void TutorialComponent::OnDestroy() {
    // Raised before the kill, so a completion step registered earlier no longer matches and leaves
    // the pointer alone.
    ++_generation;
    _running = false;
    _tween.Tween().Kill();
}

void TutorialComponent::SetPointerActive(bool active) {
    if (_pointer != nullptr) {
        _pointer->Object().SetActive(active);
    }
}

template <class F>
void TutorialComponent::Switch(F start) {
    if (!_running) {
        start();
        return;
    }
    // The old repetition's final step becomes the new start; completing it runs that at once.
    Tindrel::Animations::TweenRepeater old = _tween;
    const unsigned generation = ++_generation;
    // Goes through the copy because start() assigns a new repeater to _tween while the old one is
    // still completing.
    old.OnComplete([this, generation, start] {
        if (generation == _generation) {
            // Cleared first, since StartPath may return without starting a loop, for example on a
            // path of one point.
            _running = false;
            start();
        }
    });
    old.FastComplete(false);
}

void TutorialComponent::StartTutorialPath(const std::optional<std::vector<Vector3>>& path) {
    Switch([this, path] { StartPath(path); });
}

void TutorialComponent::StartTutorialClick() {
    Switch([this] { StartClick(); });
}

void TutorialComponent::StartPath(const std::optional<std::vector<Vector3>>& path) {
    const bool hasPath = path.has_value() && path->size() >= 2;
    SetPointerActive(hasPath);
    if (!hasPath || _pointer == nullptr || _tweens == nullptr) {
        return;
    }
    _tween = Tindrel::Animations::TweenHelper::TweenRepeater(_pointer->AnimationMovePath(*path, WaitBefore));
    _tween.Tween().SetTarget(this);
    _running = true;
}

void TutorialComponent::StartClick() {
    if (_pointer == nullptr || _tweens == nullptr) {
        return;
    }
    SetPointerActive(true);
    ::Platform::Tween::Sequence round = _tweens->CreateSequence();
    round.AppendInterval(WaitBefore);
    round.Append(_pointer->AnimationShow(PointerComponent::ShowHideDuration));
    round.Append(_pointer->AnimationClick(ClickDuration));
    round.Append(_pointer->AnimationClick(ClickDuration));
    round.Append(_pointer->AnimationHide(PointerComponent::ShowHideDuration));
    _tween = Tindrel::Animations::TweenHelper::TweenRepeater(round);
    _tween.Tween().SetTarget(this);
    _running = true;
}

void TutorialComponent::Finish() {
    _running = false;
    SetPointerActive(false);
}

void TutorialComponent::StopTutorial() {
    if (!_running) {
        return;
    }
    // If a gesture is started before the round ends, Switch raises the number again: a step that
    // captured 4 finds 5 and skips Finish, so the new gesture's pointer stays on.
    const unsigned generation = ++_generation;
    _tween.OnComplete([this, generation] {
        if (generation == _generation) {
            Finish();
        }
    });
    _tween.Complete();
}

void TutorialComponent::FastStopTutorial() {
    if (!_running) {
        SetPointerActive(false);
        return;
    }
    // StopTutorial registers Finish first; completing the repeater then runs it without waiting
    // for the round.
    StopTutorial();
    _tween.FastComplete(false);
}

}  // namespace Lantrove::GameSystem::Screens::Common
