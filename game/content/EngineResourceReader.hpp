#pragma once
// The shipped text resources through the engine's resource cache: a resource path such as
// "Locale/en/lang" is the file Resources/Locale/en/lang under the assets root.
#include "game/content/IResourceReader.hpp"

namespace Platform::Engine {
class ResourceCache;
}

namespace Lantrove::Data::Preset {

class EngineResourceReader final : public IResourceReader {
public:
    // `cache` outlives the reader.
    explicit EngineResourceReader(::Platform::Engine::ResourceCache& cache) : _cache(&cache) {}
    std::optional<std::string> ReadText(const std::string& path) const override;

private:
    ::Platform::Engine::ResourceCache* _cache;
};

}  // namespace Lantrove::Data::Preset
