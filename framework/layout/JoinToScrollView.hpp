#pragma once
// Makes the scroll view on its own object follow another one: while active, every change of
// the followed view's normalised position (both axes) is copied to its own.
#include "platform/engine/Component.hpp"

namespace Platform::Engine {
class ScrollRect;
}

namespace Tindrel::UI {

class JoinToScrollView : public Platform::Engine::Component {
public:
    JoinToScrollView() = default;
    explicit JoinToScrollView(Platform::Engine::ScrollRect* followed) : _scrollView(followed) {}

    // The followed view (set in the scene; non-owning). Changing it while active moves the
    // listener over.
    Platform::Engine::ScrollRect* ScrollView() const { return _scrollView; }
    void SetScrollView(Platform::Engine::ScrollRect* followed);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen();
    void StopListening();

    Platform::Engine::ScrollRect* _scrollView = nullptr;
    Platform::Engine::ScrollRect* _currentScrollView = nullptr;  // the one on this object
    int _listener = 0;
};

}  // namespace Tindrel::UI
