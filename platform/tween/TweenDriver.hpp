#pragma once
// The value side of a tween, erased behind one virtual call per frame: the manager drives the
// timeline (delay, loops, ease) and hands each driver the eased progress; the driver reads the
// start through its getter when the tween begins and writes through its setter.
#include "platform/tween/Ease.hpp"
#include "platform/tween/TweenValue.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace Platform::Tween {

template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(T)>;

class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    // The tween starts (after its delay, once): read the start value.
    virtual void Begin() = 0;
    // Writes the value for eased progress `e` (0 at the start, 1 at the end; eases that
    // overshoot give values outside 0..1).
    virtual void Apply(float e) = 0;
    // The tween goes back to its beginning (its sequence restarts, or it is restarted): by
    // default the start value is written again.
    virtual void Rewind() { Apply(0.0f); }
    // A new loop of the tween's own begins.
    virtual void NextLoop() {}
    // The end value is an offset from the start value.
    virtual void SetRelative(bool /*relative*/) {}
};

// From the start value (the current one when the tween begins, or a given one) to an end.
template <class T>
class ValueDriver final : public TweenDriver {
public:
    ValueDriver(Getter<T> get, Setter<T> set, T to) : _get(std::move(get)), _set(std::move(set)), _to(to) {}
    ValueDriver(Setter<T> set, T from, T to) : _set(std::move(set)), _to(to), _from(from), _hasFrom(true) {}

    void Begin() override {
        _start = (_hasFrom || !_get) ? _from : _get();
        _end = _relative ? TweenValue<T>::Add(_start, _to) : _to;
    }
    void Apply(float e) override {
        if (_set) {
            _set(TweenValue<T>::Lerp(_start, _end, e));
        }
    }
    void SetRelative(bool relative) override { _relative = relative; }

private:
    Getter<T> _get;
    Setter<T> _set;
    T _to;
    T _from{};
    T _start{};
    T _end{};
    bool _hasFrom = false;
    bool _relative = false;
};

// Adds `delta` over the tween on top of whatever else changes the value meanwhile (each
// step adds its increment), so several such tweens blend; every loop adds it again.
template <class T>
class AdditiveDriver final : public TweenDriver {
public:
    AdditiveDriver(Getter<T> get, Setter<T> set, T delta)
            : _get(std::move(get)), _set(std::move(set)), _delta(delta), _applied(TweenValue<T>::Mul(delta, 0.0f)) {}

    void Begin() override { _applied = TweenValue<T>::Mul(_delta, 0.0f); }
    void Apply(float e) override {
        T now = TweenValue<T>::Mul(_delta, e);
        _set(TweenValue<T>::Add(_get(), TweenValue<T>::Sub(now, _applied)));
        _applied = now;
    }
    void Rewind() override { Begin(); }
    void NextLoop() override { Begin(); }

private:
    Getter<T> _get;
    Setter<T> _set;
    T _delta;
    T _applied;
};

// Swings away from the start value by up to `punch` and comes back to it exactly.
template <class T>
class PunchDriver final : public TweenDriver {
public:
    PunchDriver(Getter<T> get, Setter<T> set, T punch, int vibrato, float elasticity)
            : _get(std::move(get)), _set(std::move(set)), _punch(punch), _vibrato(vibrato), _elasticity(elasticity) {}

    void Begin() override { _start = _get(); }
    void Apply(float e) override {
        float k = PunchCurve(std::clamp(e, 0.0f, 1.0f), _vibrato, _elasticity);
        _set(k == 0.0f ? _start : TweenValue<T>::Add(_start, TweenValue<T>::Mul(_punch, k)));
    }

private:
    Getter<T> _get;
    Setter<T> _set;
    T _punch;
    T _start{};
    int _vibrato;
    float _elasticity;
};

// Follows straight segments from the start value through every point, at constant speed
// over the path's length.
template <class T>
class PathDriver final : public TweenDriver {
public:
    PathDriver(Getter<T> get, Setter<T> set, std::vector<T> points)
            : _get(std::move(get)), _set(std::move(set)), _given(std::move(points)) {}

    void Begin() override {
        _points.clear();
        _points.reserve(_given.size() + 1);
        _points.push_back(_get());
        _points.insert(_points.end(), _given.begin(), _given.end());
        _lengths.assign(_points.size(), 0.0f);
        for (std::size_t i = 1; i < _points.size(); ++i) {
            _lengths[i] = _lengths[i - 1] + TweenValue<T>::Distance(_points[i - 1], _points[i]);
        }
    }
    void Apply(float e) override {
        if (_points.empty()) {
            return;
        }
        float total = _lengths.back();
        if (!(total > 0.0f) || e >= 1.0f) {
            _set(e >= 1.0f || !(total > 0.0f) ? _points.back() : _points.front());
            return;
        }
        float d = std::max(0.0f, e) * total;
        auto it = std::upper_bound(_lengths.begin(), _lengths.end(), d);
        std::size_t i = static_cast<std::size_t>(it - _lengths.begin());
        if (i >= _points.size()) {
            _set(_points.back());
            return;
        }
        float segment = _lengths[i] - _lengths[i - 1];
        float f = segment > 0.0f ? (d - _lengths[i - 1]) / segment : 1.0f;
        _set(TweenValue<T>::Lerp(_points[i - 1], _points[i], f));
    }

private:
    Getter<T> _get;
    Setter<T> _set;
    std::vector<T> _given;
    std::vector<T> _points;
    std::vector<float> _lengths;
};

// How an angle tween reaches its end: the short way round, or exactly the given number of
// degrees (360 turns once).
enum class RotateMode { Shortest, Exact };

// An angle in degrees about the screen axis.
class AngleDriver final : public TweenDriver {
public:
    AngleDriver(Getter<float> get, Setter<float> set, float to, RotateMode mode)
            : _get(std::move(get)), _set(std::move(set)), _to(to), _mode(mode) {}

    void Begin() override {
        _start = _get();
        if (_relative) {
            _end = _start + _to;
        } else if (_mode == RotateMode::Shortest) {
            float d = std::remainder(_to - _start, 360.0f);  // in [-180, 180]
            _end = _start + d;
        } else {
            _end = _to;
        }
    }
    void Apply(float e) override { _set(_start + (_end - _start) * e); }
    void SetRelative(bool relative) override { _relative = relative; }

private:
    Getter<float> _get;
    Setter<float> _set;
    float _to;
    RotateMode _mode;
    float _start = 0;
    float _end = 0;
    bool _relative = false;
};

}  // namespace Platform::Tween
