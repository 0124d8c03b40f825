/*
 * Builds one word container on a worker thread in slices and publishes it under a mutex. One
 * condition variable serves both directions: Release, Take and the destructor wake the worker, and
 * the finished worker wakes callers waiting in Take.
 */
#include "game/content/WordsIndexer.hpp"

namespace Lantrove::Data::Preset {

WordsIndexer::WordsIndexer(const IResourceReader& resources, std::string code, bool held)
        : _held(held), _worker([this, &resources, code = std::move(code)] { Run(resources, code); }) {}

WordsIndexer::~WordsIndexer() {
    {
        std::lock_guard lock(_mutex);
        _cancelled = true;
    }
    _changed.notify_all();
    _worker.join();
}

void WordsIndexer::Run(const IResourceReader& resources, const std::string& code) {
    // Slices between which the worker looks whether it is to stop: about a hundred
    // microseconds each.
    constexpr std::size_t Slice = 2048;
    std::shared_ptr<WordsContainer> words = WordsContainer::Begin(resources, code);
    for (bool complete = false; !complete;) {
        {
            // This lock ends before the slice runs, so Done and Release do not wait for a slice to
            // finish.
            std::unique_lock lock(_mutex);
            _changed.wait(lock, [this] { return !_held || _cancelled; });
            if (_cancelled) {
                return;
            }
        }
        complete = words->Continue(Slice);
    }
    {
        // Pointer and flag change under one lock, so a Take that sees _done also gets the words.
        std::lock_guard lock(_mutex);
        _words = std::move(words);
        _done = true;
    }
    _changed.notify_all();
}

bool WordsIndexer::Done() const {
    std::lock_guard lock(_mutex);
    return _done;
}

void WordsIndexer::Release() {
    {
        std::lock_guard lock(_mutex);
        _held = false;
    }
    // Waiters in Take share this condition, so notify_one could wake one of them and leave the
    // worker asleep.
    _changed.notify_all();
}

std::shared_ptr<const WordsContainer> WordsIndexer::Take() {
    std::unique_lock lock(_mutex);
    _held = false;
    _changed.notify_all();
    _changed.wait(lock, [this] { return _done; });
    return _words;
}

}  // namespace Lantrove::Data::Preset
