#pragma once
// What code that changes a layout's contents needs of it: a request to lay out again now.

namespace Tindrel::UI {

class IUILayout {
public:
    virtual ~IUILayout() = default;
    virtual void SetDirty() = 0;
};

}  // namespace Tindrel::UI
