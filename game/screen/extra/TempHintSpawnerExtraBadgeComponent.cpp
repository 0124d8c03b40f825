/*
 * Takes a token from the pool, resets it at this spawner's place, and builds one sequence that
 * grows it, flies it to the target and returns it. The return happens on completion and only if
 * the token is still on the same trip, since it may have been despawned and reused meanwhile.
 */
#include "game/screen/extra/TempHintSpawnerExtraBadgeComponent.hpp"

#include "framework/animations/TweenHelper.hpp"
#include "game/screen/extra/HintExtraBadgeComponent.hpp"
#include "platform/core/Log.hpp"
#include "platform/engine/CanvasGroup.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/WeakRef.hpp"
#include "platform/tween/TweenShortcuts.hpp"

#include <vector>

namespace Lantrove::GameSystem::Screens::Game::Components::Extra {

namespace Tw = ::Platform::Tween;
using ::Platform::Engine::Vector3;

namespace {

// countPoints samples of the quadratic curve from p0 over p1 to p2, both ends included.
void QuadraticBezier(Vector3 p0, Vector3 p1, Vector3 p2, int countPoints, std::vector<Vector3>& points) {
    // Appends to the vector without clearing it. With 10 points, k = 3 gives t = 1/3 and weights
    // 4/9, 4/9 and 1/9. A count of 1 yields just the end point and avoids dividing by zero.
    for (int k = 0; k < countPoints; ++k) {
        const float t = countPoints > 1 ? static_cast<float>(k) / static_cast<float>(countPoints - 1) : 1.0f;
        const float u = 1 - t;
        points.push_back(p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t));
    }
}

}  // namespace

void TempHintSpawnerExtraBadgeComponent::Construct(::Platform::DI::Injector& in) {
    _tweens = in.Get<Tw::TweenManager>();
    _pool = in.Get<TokenPool>();
    if (_pool == nullptr) {
        LOG_ERROR("hint spawner '{}' has no token pool (TempHintSpawnerInstaller)", Object().Name());
    }
}

HintExtraBadgeComponent* TempHintSpawnerExtraBadgeComponent::CreateTempElement() {
    HintExtraBadgeComponent* token = _pool != nullptr ? _pool->Spawn() : nullptr;
    if (token == nullptr) {
        return nullptr;
    }
    ::Platform::Engine::RectTransform& rect = token->Transform();
    rect.SetSizeDelta(Transform().Size());
    rect.SetPosition(Transform().Position());
    // A previous flight leaves a token at full scale and faded out, so both are reset before
    // reuse.
    rect.SetLocalScale({0, 0, 0});
    if (token->Group() != nullptr) {
        token->Group()->SetAlpha(1);
    }
    return token;
}

Tw::Sequence TempHintSpawnerExtraBadgeComponent::AnimationAddHint(const ::Platform::Engine::RectTransform& target) {
    if (_tweens == nullptr) {
        return {};
    }
    HintExtraBadgeComponent* token = CreateTempElement();
    if (token == nullptr) {
        // Without a token the caller still gets a sequence it can join.
        return Tindrel::Animations::TweenHelper::SpecialSequence(*_tweens).SetTarget(this);
    }
    ::Platform::Engine::RectTransform& rect = token->Transform();
    const Vector3 from = rect.Position();
    // The target is sampled once; if it moves later, the flight still ends at this position.
    const Vector3 to = target.Position();
    std::vector<Vector3> path;
    path.reserve(PathPoints);
    // The control point lies above or below the start at the target's height, so the token leaves
    // vertically and arrives horizontally. From (0, 0) to (100, 200) it is (0, 200), and the
    // curve's middle is (25, 150).
    QuadraticBezier(from, {from.x, to.y, from.z}, to, PathPoints, path);

    Tw::Sequence sequence = _tweens->CreateSequence();
    sequence.Append(Tw::TweenScale(*_tweens, rect, 1.0f, GrowDuration).SetEase(Tw::Ease::OutBack));
    sequence.Append(Tw::TweenPath(*_tweens, rect, std::move(path), FlightDuration).SetEase(Tw::Ease::Linear));
    if (token->Group() != nullptr) {
        sequence.Join(Tw::TweenFade(*_tweens, *token->Group(), 0, FlightDuration));
    }
    TokenPool* pool = _pool;  // the context's, as long-lived as this spawner, to which the sequence is bound
    ::Platform::Engine::WeakRef<HintExtraBadgeComponent> weakToken = token;
    // Remembered now, because the spawned flag alone cannot tell this trip from a later one.
    const std::uint64_t use = token->Use();
    sequence.OnComplete([pool, weakToken, use] {
        // Not if the token is gone, or went back already (and maybe out again for another flight).
        HintExtraBadgeComponent* landed = weakToken.Get();
        if (landed != nullptr && landed->IsSpawned() && landed->Use() == use) {
            pool->Despawn(landed);
        }
    });
    sequence.SetTarget(this);
    return sequence;
}

}  // namespace Lantrove::GameSystem::Screens::Game::Components::Extra
