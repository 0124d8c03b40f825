#pragma once
// A material: the name of a renderer effect ("simple", "grayscale", "halfGrayscale",
// "dynamicGrayscale", "cover", "shine", ...) with named number and vector parameters that the
// effect reads ("_Progress", "_Position", "_Time"). Materials are shared between graphics
// unless a graphic asks for its own instance.
#include "platform/engine/Math.hpp"

#include <map>
#include <memory>
#include <string>

namespace Platform::Engine {

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vector4&) const = default;
};

class Material {
public:
    explicit Material(std::string effect) : _effect(std::move(effect)) {}

    const std::string& Effect() const { return _effect; }
    void SetFloat(const std::string& name, float value) { _floats[name] = value; }
    float GetFloat(const std::string& name, float fallback = 0) const {
        auto it = _floats.find(name);
        return it == _floats.end() ? fallback : it->second;
    }
    bool HasFloat(const std::string& name) const { return _floats.count(name) != 0; }
    void SetVector(const std::string& name, Vector4 value) { _vectors[name] = value; }
    Vector4 GetVector(const std::string& name, Vector4 fallback = {}) const {
        auto it = _vectors.find(name);
        return it == _vectors.end() ? fallback : it->second;
    }
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

private:
    std::string _effect;
    std::map<std::string, float> _floats;
    std::map<std::string, Vector4> _vectors;
};

}  // namespace Platform::Engine
