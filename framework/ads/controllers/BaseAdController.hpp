#pragma once
// One ad format's loading: the controller owns the wrapper of the list's current unit and
// moves along the list after every load result. A failed unit is followed at once by the next
// one; after a pass in which every unit failed the controller waits its pause, and the
// advertising component's 10-second routine (TryToLoadIfFailed) loads again. The pause's end
// is never cleared, so an immediate retry that falls inside an earlier pause waits for that
// routine too.
//
// The controller is its wrapper's listener (TListener, one of the wrapper listener
// interfaces). The wrapper may be destroyed and replaced inside one of its own events; the
// wrappers tell the listener as their last step for that reason.
#include "framework/ads/data/AdIdsContainerData.hpp"
#include "framework/ads/wrappers/AdFactory.hpp"
#include "platform/core/Clock.hpp"

#include <memory>

namespace Tindrel::Environment::Ads::Controllers {

template <class TAdWrapper, class TListener>
class BaseAdController : public TListener {
public:
    // `ids`, `factory` and `clock` must outlive the controller. The derived constructor makes
    // the first wrapper (UpdateCurrentAdWrapper), once it can create one.
    BaseAdController(Data::AdIdsContainerData& ids, Wrappers::AdFactory& factory, const Platform::Core::IClock& clock)
            : _ids(&ids), _factory(&factory), _clock(&clock) {}
    ~BaseAdController() override { DestroyWrapper(); }
    BaseAdController(const BaseAdController&) = delete;
    BaseAdController& operator=(const BaseAdController&) = delete;

    bool IsLoaded() const { return _loaded && !_expired; }
    TAdWrapper* CurrentAdWrapper() const { return _currentAdWrapper.get(); }
    const Data::AdIdData& CurrentId() const { return _currentId; }
    Platform::Core::DateTime TimeNextTryLoad() const { return _timeNextTryLoad; }

    void OnAdFailedToLoad(bool /*noFill*/) override {
        _failedToLoad = true;
        if (_ids->SwitchIdAfterFail()) {
            TryToLoadIfFailed();
        } else {
            _timeNextTryLoad = _clock->Now() + TimePauseBeforeTryLoad();
        }
    }
    void OnAdExpired() override { _expired = true; }
    virtual Platform::Core::TimeSpan TimePauseBeforeTryLoad() const = 0;
    virtual void Reload() {
        _failedToLoad = false;
        _expired = false;
        _loaded = false;
        if (_currentId == _ids->CurrentId()) {
            if (_currentAdWrapper) {
                _currentAdWrapper->Reload();
            }
        } else {
            UpdateCurrentAdWrapper();
        }
    }
    void OnAdLoaded() override {
        _loaded = true;
        _ids->SwitchIdAfterSuccess();
    }

    void UpdateCurrentAdWrapper() {
        DestroyWrapper();
        _currentId = _ids->CurrentId();
        _currentAdWrapper = CreateAdWrapper(_currentId);
        if (!_currentAdWrapper) {
            this->OnAdFailedToLoad(true);
        }
    }
    void TryToLoadIfFailed() {
        if ((_failedToLoad || _expired) && _clock->Now() >= _timeNextTryLoad) {
            Reload();
        }
    }

protected:
    virtual std::unique_ptr<TAdWrapper> CreateAdWrapper(const Data::AdIdData& id) = 0;
    Wrappers::AdFactory& Factory() const { return *_factory; }

private:
    void DestroyWrapper() {
        if (_currentAdWrapper) {
            _currentAdWrapper->Destroy();
            _currentAdWrapper.reset();
        }
    }

    Data::AdIdsContainerData* _ids;
    Wrappers::AdFactory* _factory;
    const Platform::Core::IClock* _clock;
    Data::AdIdData _currentId;
    std::unique_ptr<TAdWrapper> _currentAdWrapper;
    bool _loaded = false;
    bool _failedToLoad = false;
    bool _expired = false;
    Platform::Core::DateTime _timeNextTryLoad;  // the minimum: no pause
};

}  // namespace Tindrel::Environment::Ads::Controllers
