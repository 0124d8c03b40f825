/*
 * Puts a picture from an address on the object's image, through a cache file. Init leads to
 * StartLoading and Download, which takes a fresh cache file or starts a request; Update polls that
 * request and passes it to Finish, which checks, stores and shows the bytes. _needLoad means a
 * load is still owed and _currentLoading that a request is running. Done clears both, while
 * disabling drops only the request, so OnEnable knows to start over.
 */
#include "game/dialogs/cross/URLImageComponent.hpp"

#include "framework/components/ExtensionsMethods.hpp"
#include "platform/core/Files.hpp"
#include "platform/core/Log.hpp"
#include "platform/di/Injector.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Image.hpp"
#include "platform/net/WebClient.hpp"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace Lantrove::GameSystem::Dialogs {

namespace {

// Checks only the leading bytes, not whether the picture can be decoded. A body shorter than a
// signature, or an empty one, compares as unequal and is refused.
bool LooksLikePicture(const std::string& bytes) {
    static const std::string Png("\x89PNG\r\n\x1a\n", 8);
    static const std::string Jpeg("\xFF\xD8\xFF", 3);
    return bytes.compare(0, Png.size(), Png) == 0 || bytes.compare(0, Jpeg.size(), Jpeg) == 0;
}

}  // namespace

void URLImageComponent::Construct(::Platform::DI::Injector& in) {
    _web = in.TryGet<::Platform::Net::WebClient>();
    if (auto* folder = in.TryGet<PictureCacheFolder>()) {
        _cacheFolder = folder->path;
    }
}

void URLImageComponent::Use(::Platform::Net::WebClient* web, std::filesystem::path cacheFolder) {
    _web = web;
    _cacheFolder = std::move(cacheFolder);
}

// Init may have run before this, when there was no image to show anything on. The default is set
// here, and OnEnable then starts the load that is still owed.
void URLImageComponent::Awake() {
    _image = Object().GetComponent<::Platform::Engine::Image>();
    Show(_default);
}

// Hyphens go and letters become lower case, so a digest part "AB-CD" turns into "abcd". Files
// already cached are found only while this form stays the same.
std::filesystem::path URLImageComponent::CacheFile(const std::string& url) const {
    std::string name = Tindrel::Components::ExtensionsMethods::MD5(url);
    std::erase(name, '-');
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return _cacheFolder / name;
}

const std::string& URLImageComponent::Shown() const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::string None;
    return _image != nullptr ? _image->Sprite() : None;
}

URLImageComponent& URLImageComponent::Init(const std::string& url) {
    // An address that has finished, even by failing, is not loaded again, while one still pending
    // is restarted. The default replaces the old picture at once, so it never stands for the new
    // address.
    if (url != _currentUrl || _needLoad) {
        _currentUrl = url;
        Show(_default);
        StartLoading();
    }
    return *this;
}

void URLImageComponent::StartLoading() {
    // Set before the check for activity, since OnEnable looks at this flag to start a postponed
    // load.
    _needLoad = true;
    if (!IsActiveAndEnabled()) {
        return;  // starts when the component becomes active
    }
    // A request still running is for the previous address. Finish names the file by _currentUrl,
    // so its bytes would otherwise be stored under the new address.
    if (_currentLoading != nullptr && _web != nullptr) {
        _web->Abort(_currentLoading);
    }
    _currentLoading.reset();
    if (!_currentUrl.empty()) {
        Download();
    } else {
        Done();
    }
}

void URLImageComponent::Download() {
    const std::filesystem::path file = CacheFile(_currentUrl);
    std::error_code ec;
    // With the error code a missing file is an ordinary result and not an exception. A file 299
    // hours old is used; at 300 hours it is downloaded again.
    const auto written = std::filesystem::last_write_time(file, ec);
    if (!ec && std::filesystem::file_time_type::clock::now() - written < CacheLifetime) {
        Show(file.string());
        Done();
        return;
    }
    if (_web == nullptr || _cacheFolder.empty()) {
        LOG_WARN("picture: no web client or cache folder; the default picture stays");
        Done();
        return;
    }
    _currentLoading = _web->Get(_currentUrl);
}

void URLImageComponent::Update() {
    if (_currentLoading != nullptr && _currentLoading->IsDone()) {
        Finish();
    }
}

void URLImageComponent::Finish() {
    // Moved into a local, so Loading() is already false while the request lives on until its body
    // has been written.
    const auto request = std::move(_currentLoading);
    const std::string where = ::Platform::Net::WebClient::LoggableAddress(request->Url());
    if (!request->IsSuccess()) {
        LOG_INFO("picture: {} was not downloaded ({}, status {})", where, request->Error(), request->Status());
    } else if (request->Body().size() > MaxPictureBytes || !LooksLikePicture(request->Body())) {
        LOG_WARN("picture: {} is not a PNG or JPEG picture of at most {} bytes; not shown", where, MaxPictureBytes);
    } else {
        const std::filesystem::path file = CacheFile(_currentUrl);
        std::string error;
        // The image gets the file's path, not the bytes, so it can change only after the write
        // succeeded; otherwise the default stays.
        if (::Platform::Core::WriteFileReplacing(file, request->Body(), error)) {
            Show(file.string());
        } else {
            LOG_WARN("picture: the cache file cannot be written ({})", error);
        }
    }
    // Success and failure both end here, which is why a failed address is not tried again on the
    // next activation.
    Done();
}

void URLImageComponent::Done() {
    _currentLoading.reset();
    _needLoad = false;
}

void URLImageComponent::OnEnable() {
    if (_needLoad) {
        StartLoading();
    }
}

void URLImageComponent::OnDisable() {
    // The running download is forgotten; the load starts again when the component comes back.
    if (_currentLoading != nullptr && _web != nullptr) {
        _web->Abort(_currentLoading);
    }
    _currentLoading.reset();
}

void URLImageComponent::Show(const std::string& sprite) {
    if (_image != nullptr) {
        _image->SetSprite(sprite);
    }
}

}  // namespace Lantrove::GameSystem::Dialogs
