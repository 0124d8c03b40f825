#pragma once
// A two-stage value: the raw stage is what the game decided, the prepared stage what the screen
// has caught up with (set when the animation showing the change ends). Saving reads the raw
// stage; display and the completion check read the prepared one.

namespace Lantrove::Data {

template <typename T>
class PreparingValue {
public:
    PreparingValue() = default;
    explicit PreparingValue(const T& value) : _raw(value), _prepared(value) {}

    const T& RawValue() const { return _raw; }
    const T& PreparedValue() const { return _prepared; }

    // Each returns whether the stage changed.
    bool SetRawValue(const T& value) { return Assign(_raw, value); }
    bool SetPreparedValue(const T& value) { return Assign(_prepared, value); }
    bool Set(const T& value, bool raw, bool prepared) {
        bool changed = false;
        if (raw) {
            changed = SetRawValue(value) || changed;
        }
        if (prepared) {
            changed = SetPreparedValue(value) || changed;
        }
        return changed;
    }

private:
    static bool Assign(T& stage, const T& value) {
        if (stage == value) {
            return false;
        }
        stage = value;
        return true;
    }

    T _raw{};
    T _prepared{};
};

}  // namespace Lantrove::Data
