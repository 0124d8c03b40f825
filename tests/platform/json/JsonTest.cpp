/*
 * Pins down the JSON module: what Parse accepts, how Node reads, edits and shares values, and the
 * exact text ToString writes. Failures are reported by value: a bad text or an absent member gives
 * the missing node, and an edit that cannot be made returns false. Nodes are handles to shared
 * data, so a change through one is seen through the others until Clone makes a separate tree.
 * Several tests compare whole output strings, so a change of spacing, order or number format will
 * show up here.
 */
#include "platform/json/Json.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using Platform::Json::Kind;
using Platform::Json::Node;
using Platform::Json::Parse;
using Platform::Json::TextStyle;

TEST(JsonParse, MalformedTextGivesTheMissingNode) {
    // Covers cut-off input, trailing commas, misspelt literals, single quotes, bare keys, a second
    // value after the first, a byte that is not UTF-8, malformed numbers and comments. None of
    // them gives a partial result.
    const char* cases[] = {
            "",    "   ", "{",        "[1,2",  "{\"a\":}",  "{\"a\" 1}", "[1,]",           "{\"a\":1,}",
            "tru", "nul", "'single'", "{a:1}", "[1] [2]",   "1 x",       "\"unterminated", "\"\x80\"",
            "01",  "1.",  "-",        "NaN",   "/* c */ 1",
    };
    for (const char* text : cases) {
        EXPECT_TRUE(Parse(text).IsMissing()) << text;
    }
}

TEST(JsonParse, ScalarsAndContainersParse) {
    // The surrounding and inner spaces are gone from the output, as compact text has none.
    EXPECT_EQ(Parse(" {\"a\": [1, 2.5, \"x\", true, null]} ").ToString(), "{\"a\":[1,2.5,\"x\",true,null]}");
    EXPECT_TRUE(Parse("null").IsNull());
    EXPECT_TRUE(Parse("\"s\"").IsString());
    EXPECT_EQ(Parse("-12").AsInt(), -12);
    EXPECT_TRUE(Parse("[]").IsArray());
    EXPECT_TRUE(Parse("{}").IsObject());
    EXPECT_TRUE(Parse("\xEF\xBB\xBF{\"a\":1}")["a"].IsNumber());  // resource files may start with a BOM
    EXPECT_EQ(Parse("1E2").AsInt(), 100);
    // Whether a number counts as an integer depends on how it is written: the exponent makes 1E2 a
    // float, although AsInt still reads 100.
    EXPECT_FALSE(Parse("1E2").IsInteger());
    EXPECT_TRUE(Parse("-0").IsInteger());
    // Equality goes by numeric value, so the integer 3 equals the float 3.0.
    EXPECT_TRUE(Parse("3").Equals(Node::Float(3.0)));
}

TEST(JsonParse, NestingDeeperThanTheLimitIsRefused) {
    // Builds depth brackets that open and as many that close, so nested(2) is "[[]]".
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The limit itself is still accepted and one level more is refused.
    EXPECT_TRUE(Parse(nested(Platform::Json::MaxDepth)).IsArray());
    EXPECT_TRUE(Parse(nested(Platform::Json::MaxDepth + 1)).IsMissing());
    // Far deeper input must be refused cleanly too, not overflow the stack.
    EXPECT_TRUE(Parse(std::string(1000000, '[')).IsMissing());
}

TEST(JsonParse, TextOverTheSizeLimitIsRefused) {
    std::string text = "[1]";
    // Trailing spaces are valid JSON, so only the length can be the reason for refusal. Cutting a
    // single byte makes the same text parse again.
    text.resize(Platform::Json::MaxTextBytes + 1, ' ');
    EXPECT_TRUE(Parse(text).IsMissing());
    text.resize(Platform::Json::MaxTextBytes);
    EXPECT_TRUE(Parse(text).IsArray());
}

TEST(JsonParse, RepeatedKeyKeepsFirstPlaceAndLastValue) {
    // The second "a" replaces the value where the first one stood, so "a" still precedes "b".
    EXPECT_EQ(Parse("{\"a\":1,\"b\":2,\"a\":3}").ToString(), "{\"a\":3,\"b\":2}");
}

TEST(JsonNode, MissingIsDistinctFromNull) {
    Node doc = Parse("{\"n\":null,\"arr\":[null]}");
    EXPECT_TRUE(doc["n"].IsNull());
    EXPECT_FALSE(doc["n"].IsMissing());
    EXPECT_TRUE(doc.HasKey("n"));
    EXPECT_TRUE(doc["absent"].IsMissing());
    EXPECT_FALSE(doc["absent"].IsNull());
    EXPECT_TRUE(doc["arr"][0].IsNull());
    EXPECT_TRUE(doc["arr"][1].IsMissing());
    // A negative index is out of range; it does not count from the end.
    EXPECT_TRUE(doc["arr"][-1].IsMissing());
    // Indexing the wrong kind or the missing node answers missing again.
    EXPECT_TRUE(doc["arr"]["key"].IsMissing());
    EXPECT_TRUE(doc[0].IsMissing());
    // A chain of lookups needs no check at each step, since the missing node answers every further
    // index with itself.
    EXPECT_TRUE(doc["absent"]["deeper"][3].IsMissing());
    EXPECT_EQ(doc["n"].GetKind(), Kind::Null);
    EXPECT_EQ(doc["absent"].GetKind(), Kind::Missing);
}

TEST(JsonNode, ReadingNeverInserts) {
    // Deliberately not const, so that an operator[] that creates members on access, as std::map
    // does, would be caught.
    Node doc = Parse("{\"a\":{}}");
    (void)doc["b"];
    (void)doc["a"]["c"];
    (void)doc["a"]["c"].AsInt(1);
    EXPECT_EQ(doc.ToString(), "{\"a\":{}}");
}

// Expected results of reading one value by each typed accessor. The defaults passed are 7, 70,
// 0.5, true and "def", and only the row with the absent key should show them.
struct TypedReadCase {
    const char* json;  // the value under key "v"; nullptr means the key is absent
    int asInt;
    long long asLong;
    double asDouble;
    bool asBool;
    const char* asString;
};

TEST(JsonNode, TypedReadsGiveTheDefaultOnlyForMissing) {
    // Null, containers and strings read as zero and not as the default, and "12" is not turned
    // into a number. Fractions are cut towards zero, so -2.75 reads as -2. The 19-digit value fits
    // 64 bits but has no exact double, so it shows that integers are not kept as floating point.
    const TypedReadCase cases[] = {
            {nullptr, 7, 70, 0.5, true, "def"},
            {"null", 0, 0, 0.0, false, ""},
            {"5", 5, 5, 5.0, true, "5"},
            {"-3", -3, -3, -3.0, true, "-3"},
            {"0", 0, 0, 0.0, false, "0"},
            {"2.75", 2, 2, 2.75, true, "2.75"},
            {"-2.75", -2, -2, -2.75, true, "-2.75"},
            {"3.0", 3, 3, 3.0, true, "3"},
            {"1e300", std::numeric_limits<int>::max(), std::numeric_limits<long long>::max(), 1e300, true, "1e+300"},
            {"9007199254740993000", std::numeric_limits<int>::max(), 9007199254740993000LL, 9007199254740993000.0, true,
             "9007199254740993000"},
            {"true", 0, 0, 0.0, true, "true"},
            {"false", 0, 0, 0.0, false, "false"},
            {"\"12\"", 0, 0, 0.0, false, "12"},
            {"\"text\"", 0, 0, 0.0, false, "text"},
            {"[1]", 0, 0, 0.0, false, ""},
            {"{\"x\":1}", 0, 0, 0.0, false, ""},
    };
    for (const auto& c : cases) {
        std::string text = c.json ? std::string("{\"v\":") + c.json + "}" : "{}";
        Node doc = Parse(text);
        // Stops on a badly built row; otherwise the missing node would answer with the defaults
        // and blur the cause.
        ASSERT_TRUE(doc.IsObject()) << text;
        Node v = doc["v"];
        EXPECT_EQ(v.AsInt(7), c.asInt) << text;
        EXPECT_EQ(v.AsLong(70), c.asLong) << text;
        EXPECT_DOUBLE_EQ(v.AsDouble(0.5), c.asDouble) << text;
        EXPECT_FLOAT_EQ(v.AsFloat(0.5f), static_cast<float>(c.asDouble)) << text;
        EXPECT_EQ(v.AsBool(true), c.asBool) << text;
        EXPECT_EQ(v.AsString("def"), c.asString) << text;
    }
}

TEST(JsonNode, IntegerReadsSaturateTo32Bits) {
    // This is 2 to the power 32, whose low 32 bits are zero. Plain truncation would give 0, so the
    // test tells clamping from wrapping.
    EXPECT_EQ(Parse("4294967296").AsInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(Parse("-4294967296").AsInt(), std::numeric_limits<int>::min());
    EXPECT_EQ(Parse("4294967296").AsLong(), 4294967296LL);
    // The largest unsigned 64-bit number is clamped to the largest signed one instead of turning
    // into -1.
    EXPECT_EQ(Parse("18446744073709551615").AsLong(), std::numeric_limits<long long>::max());
}

TEST(JsonNode, ObjectsKeepInsertionOrder) {
    Node doc = Parse("{\"z\":1,\"a\":2,\"m\":3}");
    std::string keys;
    for (const auto& m : doc.Members()) {
        keys += m.key;
    }
    EXPECT_EQ(keys, "zam");

    Node built = Node::Object();
    // Eleven keys in unsorted order, so output sorted by name would differ from the expected text.
    for (const char* k : {"k9", "k1", "k5", "k3", "k0", "k7", "k2", "k8", "k4", "k6", "k10"}) {
        built.Set(k, Node::Integer(1));
    }
    // Replacing a member keeps its place; removing one keeps the others' order.
    built.Set("k5", Node::Integer(2));
    EXPECT_TRUE(built.Remove("k3"));
    // The second removal finds nothing and says so.
    EXPECT_FALSE(built.Remove("k3"));
    EXPECT_EQ(built.ToString(),
              "{\"k9\":1,\"k1\":1,\"k5\":2,\"k0\":1,\"k7\":1,\"k2\":1,\"k8\":1,\"k4\":1,\"k6\":1,\"k10\":1}");
    // k6 was added after k3, so removing k3 moved it one place forward; finding it by key must
    // still work.
    EXPECT_EQ(built["k6"].AsInt(), 1);
    EXPECT_TRUE(built["k3"].IsMissing());
    EXPECT_EQ(built.Count(), 10u);
}

TEST(JsonNode, StyledOutputIndentsAndKeepsFloatsApart) {
    Node doc = Parse(R"({"a":[1,{"b":true}],"e":[],"o":{},"s":"x"})");
    const std::string indented = doc.ToString(TextStyle{.indent = 2});
    // Empty containers stay on the line of their key, without a line break inside.
    EXPECT_EQ(indented,
              "{\n"
              "  \"a\": [\n"
              "    1,\n"
              "    {\n"
              "      \"b\": true\n"
              "    }\n"
              "  ],\n"
              "  \"e\": [],\n"
              "  \"o\": {},\n"
              "  \"s\": \"x\"\n"
              "}");
    EXPECT_TRUE(Parse(indented).Equals(doc));
    // A default style must give the compact form.
    EXPECT_EQ(doc.ToString(TextStyle{}), doc.ToString());

    struct Case {
        Node value;
        const char* compact;
        const char* withPoint;
    };
    // With floatsWithPoint, ".0" is added only to whole floats written without an exponent: 3.0
    // becomes "3.0", while the integer 3 and 1e+20 stay as they are. NaN has no JSON form and is
    // written as null.
    const Case cases[] = {
            {Node::Float(3.0), "3", "3.0"},         {Node::Float(-2.0), "-2", "-2.0"},
            {Node::Integer(3), "3", "3"},           {Node::Float(0.5), "0.5", "0.5"},
            {Node::Float(1e20), "1e+20", "1e+20"},  {Node::Float(std::nan("")), "null", "null"},
            {Parse("[1,2.0]"), "[1,2]", "[1,2.0]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToString(), c.compact);
        EXPECT_EQ(c.value.ToString(TextStyle{.floatsWithPoint = true}), c.withPoint);
    }
}

TEST(JsonNode, CompactOutputIsByteExact) {
    Node rec = Node::Object();
    rec.Set("time_rate_us", Node::String("-1"));
    rec.Set("human", Node::Integer(1));
    rec.Set("sound", Node::Boolean(true));
    rec.Set("ratio", Node::Float(0.1));
    rec.Set("whole", Node::Float(3.0));
    // Negative zero is written as plain 0, without its sign.
    rec.Set("neg", Node::Float(-0.0));
    // The quote, backslash and control characters are escaped, while the slash and the two-byte é
    // pass through unchanged.
    rec.Set("text", Node::String("q\"b\\s/\n\t\x01 é"));
    rec.Set("none", Node::Null());
    Node arr = Node::Array();
    // Inside a container the missing node is written as null; on its own, further down, it gives
    // an empty text.
    arr.Append(Node());
    arr.Append(Node::Integer(-7));
    arr.Append(Node::Object());
    rec.Set("arr", arr);
    EXPECT_EQ(rec.ToString(),
              "{\"time_rate_us\":\"-1\",\"human\":1,\"sound\":true,\"ratio\":0.1,\"whole\":3,\"neg\":0,"
              "\"text\":\"q\\\"b\\\\s/\\n\\t\\u0001 é\",\"none\":null,\"arr\":[null,-7,{}]}");
    EXPECT_EQ(Node::Float(std::nan("")).ToString(), "null");
    EXPECT_EQ(Node().ToString(), "");
    // Bytes that are not UTF-8 would make the text unreadable later: they are replaced.
    EXPECT_EQ(Node::String("a\xff"
                           "b")
                      .ToString(),
              "\"a\xEF\xBF\xBD"
              "b\"");
    // The last byte, 0xC3, announces a two-byte character that does not come; the output must
    // still be valid JSON.
    EXPECT_TRUE(Parse(Node::String("a\xff\xc3").ToString()).IsString());
}

TEST(JsonNode, CompactOutputReadsBackToTheSameTree) {
    const char* text =
            "{\"locale\":\"en\",\"extra\":{\"words\":[37]},\"words_list\":{\"words\":[{\"selected\":true},"
            "{\"letters\":[null,{\"opened\":true},null]}]},\"info\":{\"progress\":50},\"f\":1.5e-7,\"u\":"
            "\"\\u00e9\\ud83d\\ude00\"}";
    Node doc = Parse(text);
    ASSERT_TRUE(doc.IsObject());
    Node again = Parse(doc.ToString());
    // Equals compares the trees and the next line the texts, so a change of member order or number
    // format would show as well.
    EXPECT_TRUE(doc.Equals(again));
    EXPECT_EQ(doc.ToString(), again.ToString());
    EXPECT_EQ(doc["u"].AsString(), "\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_DOUBLE_EQ(again["f"].AsDouble(), 1.5e-7);
}

TEST(JsonNode, HandlesShareNodesAndNeverDangle) {
    Node doc = Parse("{\"a\":{\"b\":[1,2,3]}}");
    Node b = doc["a"]["b"];
    // Appending through b changes doc itself, since b is a handle to the node in the tree and not
    // a copy.
    EXPECT_TRUE(b.Append(Node::Integer(4)));
    EXPECT_EQ(doc.ToString(), "{\"a\":{\"b\":[1,2,3,4]}}");
    EXPECT_TRUE(b.SameAs(doc["a"]["b"]));

    // A handle outlives its removal from the tree and the tree itself.
    Node a = doc["a"];
    EXPECT_TRUE(doc.Remove("a"));
    // A hundred insertions make the object grow after the removal, which would expose a handle
    // that points into its storage.
    for (int i = 0; i < 100; ++i) {
        doc.Set("k" + std::to_string(i), Node::Integer(i));
    }
    // Drops the root, so from here only a and b hold the nodes they read.
    doc = Node();
    EXPECT_EQ(a.ToString(), "{\"b\":[1,2,3,4]}");
    EXPECT_EQ(b[3].AsInt(), 4);

    // Iterating a temporary is safe: the range keeps its node alive.
    int sum = 0;
    for (const Node& n : Parse("[1,2,3]").Elements()) {
        sum += n.AsInt();
    }
    EXPECT_EQ(sum, 6);
}

TEST(JsonNode, CloneIsIndependent) {
    Node doc = Parse("{\"a\":[1]}");
    Node copy = doc.Clone();
    // The change goes one level down, so a copy that shared its children would alter doc too.
    copy["a"].Append(Node::Integer(2));
    copy.Set("b", Node::Null());
    EXPECT_EQ(doc.ToString(), "{\"a\":[1]}");
    EXPECT_EQ(copy.ToString(), "{\"a\":[1,2],\"b\":null}");
    EXPECT_FALSE(doc.Equals(copy));
}

TEST(JsonNode, BuildingRejectsWrongKindsAndCycles) {
    Node obj = Node::Object();
    Node arr = Node::Array();
    // A refused edit returns false without converting the node: Set needs an object, Append an
    // array, and the missing node takes neither.
    EXPECT_FALSE(arr.Set("k", Node::Integer(1)));
    EXPECT_FALSE(obj.Append(Node::Integer(1)));
    EXPECT_FALSE(Node().Set("k", Node::Integer(1)));
    EXPECT_FALSE(Node::Integer(3).Append(Node::Integer(1)));
    // The array is empty, so index 0 is already out of range; SetAt replaces and does not append.
    EXPECT_FALSE(arr.SetAt(0, Node::Integer(1)));
    EXPECT_FALSE(arr.RemoveAt(0));

    // arr is stored as the same node, so the later edits through arr appear in obj's output.
    EXPECT_TRUE(obj.Set("arr", arr));
    EXPECT_FALSE(arr.Append(obj));  // would put obj inside itself
    // Such a loop would make ToString run without end, so it is refused when built; the next line
    // shows that the tree is unchanged.
    EXPECT_FALSE(obj.Set("self", obj));
    EXPECT_EQ(obj.ToString(), "{\"arr\":[]}");

    // The missing node is stored as null; SetAt and RemoveAt work in range.
    EXPECT_TRUE(arr.Append(Node()));
    EXPECT_TRUE(arr.Append(Node::Integer(2)));
    EXPECT_TRUE(arr.SetAt(0, Node::String("x")));
    EXPECT_TRUE(arr.RemoveAt(1));
    EXPECT_EQ(obj.ToString(), "{\"arr\":[\"x\"]}");
    // Clear empties the members but keeps the kind, so the output is "{}" and not null.
    obj.Clear();
    EXPECT_EQ(obj.Count(), 0u);
    EXPECT_EQ(obj.ToString(), "{}");
}
