#pragma once
// Values that differ per target platform. The game is built as the Android variant (the
// desktop program stands in for it), so the Android value is the one in force.
#include <utility>

namespace Tindrel::Components {

class CommonHelper {
public:
    template <class T>
    static T GetPlatformValue(T android, T /*ios*/) {
        return android;
    }
};

}  // namespace Tindrel::Components
