#pragma once
// Indexes a language's word list on a worker thread, so that no frame spends the tens of
// milliseconds the largest list takes. The worker builds a container of its own and hands it over
// whole: nothing is shared while it works. Whoever needs the words before it is done waits for it
// (Take), so every answer is the whole list's. Destroying the indexer stops the worker at its next
// slice (a hundred microseconds or so) and joins it: a language changed again, or the game
// closing, leaves no thread behind.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "game/content/WordsContainer.hpp"

namespace Lantrove::Data::Preset {

class IResourceReader;

class WordsIndexer {
public:
    // Starts the worker on the list "Locale/<code>/Levels/words", read through `resources` on the
    // worker (it must outlive the indexer and may be read from two threads). With `held`, the
    // worker waits before its first slice until Release or Take: tests use it to look at the game
    // while the index is still incomplete.
    WordsIndexer(const IResourceReader& resources, std::string code, bool held = false);
    ~WordsIndexer();
    WordsIndexer(const WordsIndexer&) = delete;
    WordsIndexer& operator=(const WordsIndexer&) = delete;

    // Whether the index is complete (never waits).
    bool Done() const;
    // The complete index, waiting for the worker if need be (a held worker is released).
    std::shared_ptr<const WordsContainer> Take();
    void Release();

private:
    void Run(const IResourceReader& resources, const std::string& code);

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    bool _held;
    bool _cancelled = false;
    bool _done = false;
    std::shared_ptr<const WordsContainer> _words;  // set once, by the worker, when done
    std::thread _worker;                           // last: started once everything above is in place
};

}  // namespace Lantrove::Data::Preset
