/*
 * Reads whole files into memory and replaces them through a rename. The size-limited read checks
 * the length both before and after delegating to the plain one. Failures come back as an empty
 * optional or as false with a message, though running out of memory can still throw.
 */
#include "platform/core/Files.hpp"

#include "platform/core/Log.hpp"

#include <fstream>
#include <sstream>

namespace Platform::Core {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets a failure flag on the output stream only, so it returns an empty text,
    // not nullopt.
    if (in.bad())
        return std::nullopt;
    return text.str();
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > maxBytes) {
        LOG_WARN("{} holds {} bytes, more than the {} a file of its kind may; it is not read", path.string(), size,
                 maxBytes);
        return std::nullopt;
    }
    auto text = ReadFile(path);
    // It may have grown since its size was taken.
    if (text && text->size() > maxBytes) {
        LOG_WARN("{} grew beyond {} bytes while read; it is not used", path.string(), maxBytes);
        return std::nullopt;
    }
    return text;
}

bool WriteFileReplacing(const std::filesystem::path& path, std::string_view text, std::string& error) {
    std::error_code ec;
    // The result is not checked here; a missing folder makes opening the temporary file fail
    // below.
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), ec);
    auto temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!out.flush()) {
            error = "cannot write " + temporary.string();
            out.close();
            // A folder that already holds the temporary name is left in place.
            if (std::filesystem::is_regular_file(temporary, ec))
                std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        // The message is built first because the removal overwrites ec.
        error = "cannot replace " + path.string() + ": " + ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace Platform::Core
