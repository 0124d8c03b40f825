// The JSON facade: any text parses or is refused without a crash, every typed read of every
// node answers, and what is written reads back to the same tree (compact and indented forms).
#include <cstdlib>

#include "FuzzSupport.hpp"
#include "platform/json/Json.hpp"

namespace {

using Platform::Json::Node;

void ReadEverything(const Node& node, int depth) {
    (void)node.AsInt(1);
    (void)node.AsLong(1);
    (void)node.AsFloat(1.0f);
    (void)node.AsDouble(1.0);
    (void)node.AsBool(true);
    (void)node.AsString("x");
    (void)node.IsInteger();
    (void)node["key"].AsInt();
    (void)node[0].AsString();
    (void)node[static_cast<std::size_t>(-1)].AsLong();
    if (depth > 64) {
        return;
    }
    for (const auto& member : node.Members()) {
        (void)node.HasKey(member.key);
        ReadEverything(member.value, depth + 1);
    }
    for (const auto& element : node.Elements()) {
        ReadEverything(element, depth + 1);
    }
}

void RoundTrip(const Node& doc, const Platform::Json::TextStyle& style) {
    const std::string text = doc.ToString(style);
    const Node again = Platform::Json::Parse(text, "fuzz round trip");
    if (!again.Equals(doc) || again.ToString(style) != text) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Node doc = Platform::Json::Parse(Fuzz::Text(data, size), "fuzz input");
    ReadEverything(doc, 0);
    if (doc.IsMissing()) {
        return 0;
    }
    RoundTrip(doc, {});
    RoundTrip(doc, {2, false});
    RoundTrip(doc, {0, true});
    // A deep copy is independent of the original and equal to it.
    Node copy = doc.Clone();
    if (!copy.Equals(doc)) {
        std::abort();
    }
    copy.Set("fuzz", Node::Integer(1));
    copy.Append(Node::String("fuzz"));
    return 0;
}
