/*
 * Builds the one text of a failed check, with the optional explanation in brackets, and then
 * either aborts or logs it as an error and returns to the caller.
 */
#include "platform/core/Check.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace Platform::Log {

void CheckFailed(bool fatal, const char* file, int line, const char* condition, std::string_view message) {
    std::string text = fmt::format("check failed at {}:{}: {}", FileName(file), line, condition);
    if (!message.empty()) {
        text += " (";
        text += message;
        text += ")";
    }
    if (fatal) {
        // Straight to stderr: whatever the logger is set up to do, this line must be seen.
        std::fprintf(stderr, "%s\n", text.c_str());
        // abort() need not flush open streams, so the line is pushed out first.
        std::fflush(stderr);
        std::abort();
    }
    WriteText(Level::Error, file, line, text);
}

void CheckFailedWith(bool fatal, const char* file, int line, const char* condition, fmt::string_view format,
                     fmt::format_args args) {
    std::string message;
    try {
        message = fmt::vformat(format, args);
    } catch (const std::exception& ex) {
        // A faulty explanation must not hide the failed check, so the formatting error takes its
        // place.
        message = ex.what();
    }
    CheckFailed(fatal, file, line, condition, message);
}

}  // namespace Platform::Log
