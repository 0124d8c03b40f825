#pragma once
// Text resources shipped with the game, read by path ("Locale/en/lang"). The engine's resource
// loader stands behind this; tests use a folder of fixtures.
#include <filesystem>
#include <optional>
#include <string>

namespace Lantrove::Data::Preset {

class IResourceReader {
public:
    virtual ~IResourceReader() = default;
    // The whole text of the resource, or nothing when there is no such resource.
    virtual std::optional<std::string> ReadText(const std::string& path) const = 0;
};

// Reads resources as files under a root folder (assets/Resources). A resource path names a file
// without extension; "<path>", then "<path>.json", then "<path>.txt" are tried. A leading UTF-8
// byte-order mark is dropped.
class FileResourceReader final : public IResourceReader {
public:
    explicit FileResourceReader(std::filesystem::path root);
    std::optional<std::string> ReadText(const std::string& path) const override;
    const std::filesystem::path& Root() const { return _root; }

private:
    std::filesystem::path _root;
};

}  // namespace Lantrove::Data::Preset
