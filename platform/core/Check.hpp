#pragma once
// Checks for conditions the code relies on but cannot prove: a fault in the program, not in its
// input (bad input gets a log line and a sound default instead). A failed check
//   - in debug builds and in the tests writes "check failed at File.cpp:42: condition" to stderr
//     and aborts, so the test run (a death test, the sanitizer run) stops right there;
//   - in release builds (NDEBUG) logs the same text as an error and leaves the function (or the
//     loop step) the way the macro says, with a value the caller can carry on with.
//
//   CHECK_OR_RETURN(cond, value...)             return value;     (value may be {} or braced)
//   CHECK_OR_RETURN_VOID(cond)                  return;
//   CHECK_OR_CONTINUE(cond)                     continue;         (in a loop)
//   CHECK_OR_BREAK(cond)                        break;            (in a loop)
//   CHECK_OR_RETURN_MSG(cond, value, fmt, args...)   as above, with a formatted explanation
//   CHECK_OR_RETURN_VOID_MSG(cond, fmt, args...)
//
// Which behaviour a file gets is decided when it is compiled: LANTROVE_CHECKS_FATAL (the CMake
// option LANTROVE_FATAL_CHECKS, which the test build turns on) forces the loud one, and defining
// LANTROVE_CHECKS_SOFT before including this header forces the release one (the tests of the
// release path do that); otherwise NDEBUG decides.
#include "platform/core/Log.hpp"

namespace Platform::Log {

// Reports a failed check at file:line. When `fatal`, writes to stderr and aborts; otherwise logs
// an error and returns.
void CheckFailed(bool fatal, const char* file, int line, const char* condition, std::string_view message = {});
void CheckFailedWith(bool fatal, const char* file, int line, const char* condition, fmt::string_view format,
                     fmt::format_args args);

template <typename... Args>
void CheckFailedFormat(bool fatal, const char* file, int line, const char* condition,
                       fmt::format_string<Args...> format, Args&&... args) {
    CheckFailedWith(fatal, file, line, condition, format, fmt::make_format_args(args...));
}

}  // namespace Platform::Log

#if defined(LANTROVE_CHECKS_SOFT)
#define LANTROVE_CHECK_IS_FATAL false
#elif defined(LANTROVE_CHECKS_FATAL) || !defined(NDEBUG)
#define LANTROVE_CHECK_IS_FATAL true
#else
#define LANTROVE_CHECK_IS_FATAL false
#endif

#define LANTROVE_CHECK_FAILED(cond) ::Platform::Log::CheckFailed(LANTROVE_CHECK_IS_FATAL, __FILE__, __LINE__, #cond)

#define CHECK_OR_RETURN(cond, ...)       \
    do {                                 \
        if (!(cond)) [[unlikely]] {      \
            LANTROVE_CHECK_FAILED(cond); \
            return __VA_ARGS__;          \
        }                                \
    } while (false)

#define CHECK_OR_RETURN_VOID(cond)       \
    do {                                 \
        if (!(cond)) [[unlikely]] {      \
            LANTROVE_CHECK_FAILED(cond); \
            return;                      \
        }                                \
    } while (false)

// No do/while around these two: `continue` and `break` must reach the caller's loop. The empty
// then-branch makes a following `else` a compile error rather than binding it to the check.
#define CHECK_OR_CONTINUE(cond)      \
    if (cond) [[likely]] {           \
    } else {                         \
        LANTROVE_CHECK_FAILED(cond); \
        continue;                    \
    }

#define CHECK_OR_BREAK(cond)         \
    if (cond) [[likely]] {           \
    } else {                         \
        LANTROVE_CHECK_FAILED(cond); \
        break;                       \
    }

#define CHECK_OR_RETURN_MSG(cond, value, ...)                                                                    \
    do {                                                                                                         \
        if (!(cond)) [[unlikely]] {                                                                              \
            ::Platform::Log::CheckFailedFormat(LANTROVE_CHECK_IS_FATAL, __FILE__, __LINE__, #cond, __VA_ARGS__); \
            return value;                                                                                        \
        }                                                                                                        \
    } while (false)

#define CHECK_OR_RETURN_VOID_MSG(cond, ...)                                                                      \
    do {                                                                                                         \
        if (!(cond)) [[unlikely]] {                                                                              \
            ::Platform::Log::CheckFailedFormat(LANTROVE_CHECK_IS_FATAL, __FILE__, __LINE__, #cond, __VA_ARGS__); \
            return;                                                                                              \
        }                                                                                                        \
    } while (false)
