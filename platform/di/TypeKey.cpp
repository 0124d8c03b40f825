/*
 * Turns a type key into a name for logs; the demangled text is malloc'ed, hence std::free, and a
 * failure yields the raw name.
 */
#include "platform/di/TypeKey.hpp"

#include <cstdlib>
#include <memory>

#if defined(__GNUG__)
#include <cxxabi.h>
#endif

namespace Platform::DI {

std::string TypeName(TypeKey key) {
#if defined(__GNUG__)
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(key.name(), nullptr, nullptr, &status), std::free);
    if (status == 0 && name) {
        return name.get();
    }
#endif
    return key.name();
}

}  // namespace Platform::DI
