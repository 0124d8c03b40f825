// Parse and compact write of a 200 KB document shaped like a level pack (an array of level
// objects with word-index arrays) plus a dictionary-like object of strings.
#include "platform/json/Json.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Builds one synthetic document and uses its text to time parsing, writing and nested look-up
// separately. The text is made once and shared; the write and look-up benchmarks parse it before
// their loops, so parsing is timed only in its own benchmark.
std::string MakeDocument(std::size_t targetBytes) {
    using Platform::Json::Node;
    Node root = Node::Object();
    Node levels = Node::Array();
    Node texts = Node::Object();
    // The loop below relies on root seeing what is later added to levels and texts. If Set stored
    // deep copies, the size would never grow and the loop would not end.
    root.Set("levels", levels);
    root.Set("texts", texts);
    int i = 0;
    // Measuring serialises the whole tree, so it is done once per 50 levels; the result may
    // overshoot the target by part of a batch.
    while (root.ToString().size() < targetBytes) {
        for (int k = 0; k < 50; ++k, ++i) {
            Node level = Node::Object();
            Node words = Node::Array();
            for (int w = 0; w < 6; ++w) {
                // Spreads indices over 0 to 59999 repeatably: level 0 starts 0, 44729, 29458.
                words.Append(Node::Integer((i * 7919 + w * 104729) % 60000));
            }
            level.Set("words", words);
            level.Set("tutorial", Node::Boolean(i % 17 == 0));
            level.Set("ratio", Node::Float(i / 7.0));
            levels.Append(level);
            // Quotes and a two-byte UTF-8 letter make the strings more than plain ASCII copying.
            texts.Set("KEY_" + std::to_string(i),
                      Node::String("Text number " + std::to_string(i) + " \"quoted\" \xC3\xA9"));
        }
    }
    return root.ToString();
}

const std::string& Document() {
    static const std::string doc = MakeDocument(200 * 1024);
    return doc;
}

void BM_JsonParse200K(benchmark::State& state) {
    const std::string& text = Document();
    for (auto _ : state) {
        Platform::Json::Node node = Platform::Json::Parse(text);
        benchmark::DoNotOptimize(node);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["doc_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_JsonParse200K)->Unit(benchmark::kMicrosecond);

void BM_JsonWrite200K(benchmark::State& state) {
    Platform::Json::Node node = Platform::Json::Parse(Document());
    for (auto _ : state) {
        std::string out = node.ToString();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Document().size()));
}
BENCHMARK(BM_JsonWrite200K)->Unit(benchmark::kMicrosecond);

void BM_JsonIndexLevel(benchmark::State& state) {
    Platform::Json::Node node = Platform::Json::Parse(Document());
    // Used as a divisor below; the generator adds at least 50 levels, so it is not zero.
    std::size_t count = node["levels"].Count();
    std::size_t i = 0;
    for (auto _ : state) {
        int w = node["levels"][i++ % count]["words"][2].AsInt(-1);
        benchmark::DoNotOptimize(w);
    }
}
BENCHMARK(BM_JsonIndexLevel);

}  // namespace

BENCHMARK_MAIN();
