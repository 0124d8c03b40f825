#pragma once
// A picture from the network on the image of its object, downloaded once and kept in the
// picture cache folder under the MD5 of its address (32 hexadecimal digits: nothing of the
// address itself reaches the file name). A cached file younger than 300 hours is used as it
// is; an older one is downloaded again. While nothing is loaded, and after a failed download,
// the default picture shows; a failed download is not retried until another address comes.
//
// Only what looks like a picture (PNG or JPEG, at most 4 MB) is cached and shown. The download
// lives while the component is active; a pending load starts again when it becomes active.
#include "framework/components/BaseTindrelComponent.hpp"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace Platform::Engine {
class Image;
}
namespace Platform::Net {
class WebClient;
class WebRequest;
}  // namespace Platform::Net

namespace Lantrove::GameSystem::Dialogs {

// Where downloaded pictures are kept (the application's cache folder); bound by the
// composition root.
struct PictureCacheFolder {
    std::filesystem::path path;
};

class URLImageComponent final : public Tindrel::Components::BaseTindrelComponent {
public:
    static constexpr std::chrono::hours CacheLifetime{300};
    static constexpr std::size_t MaxPictureBytes = 4u * 1024u * 1024u;

    explicit URLImageComponent(std::string defaultSprite = {}) : _default(std::move(defaultSprite)) {}

    URLImageComponent& Init(const std::string& url);
    // For a component made outside a scene's container (tests); not owned.
    void Use(::Platform::Net::WebClient* web, std::filesystem::path cacheFolder);

    // The cache file of an address: the folder, then the MD5 of the address in hex digits.
    std::filesystem::path CacheFile(const std::string& url) const;
    const std::string& CurrentUrl() const { return _currentUrl; }
    bool Loading() const { return _currentLoading != nullptr; }
    bool NeedLoad() const { return _needLoad; }
    // The picture shown: a cache file's path, or the default.
    const std::string& Shown() const;

protected:
    void Construct(::Platform::DI::Injector& in) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void StartLoading();
    void Download();
    void Finish();
    void Show(const std::string& sprite);
    void Done();

    ::Platform::Engine::Image* _image = nullptr;  // on the own object
    std::string _default;
    std::string _currentUrl;
    std::shared_ptr<::Platform::Net::WebRequest> _currentLoading;
    bool _needLoad = false;
    ::Platform::Net::WebClient* _web = nullptr;
    std::filesystem::path _cacheFolder;
};

}  // namespace Lantrove::GameSystem::Dialogs
