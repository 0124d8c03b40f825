/*
 * Checks the binding that fills a record's fields from a JSON object and writes them back, driven
 * by one table that pairs each field with a key, a kind and perhaps a default. The sample record
 * has a field of each bound kind. Reading happens in its constructor and writing goes through the
 * same table, so its order is the order of the output.
 */
#include <gtest/gtest.h>

#include "game/data/BaseJSONData.hpp"

using namespace Lantrove::Data;
using Platform::Json::Node;
using Platform::Json::Parse;
using Attr = InjectFromJSONObjectAttribute;

namespace {

// A record with one property of each bound kind.
class SampleRecord final : public BaseJSONData {
public:
    // Injection runs in the constructor body, after the field initialisers, so the bound values
    // replace them.
    explicit SampleRecord(const Node& obj) : BaseJSONData(Properties()) { InjectPropertiesFromJSONObject(obj); }
    Node ToJSONObject() override { return CreateJSONObjectFromProperties(); }

    // These initial values differ from the defaults in the table (-7 against 5, true against
    // false), so a field the binding failed to touch would show.
    std::int32_t count = -7;
    bool flag = true;
    std::int64_t stamp = 99;
    std::optional<std::string> text;
    Node object;
    std::int32_t plain = 3;

    static const BoundProperties& Properties() {
        // Built once and shared by all records; it refers to members of the class, not to one
        // object's fields.
        static const BoundProperties table{
                Bind(&SampleRecord::count, Attr::Int("count", 5)), Bind(&SampleRecord::flag, Attr::Flag("flag", false)),
                Bind(&SampleRecord::stamp, Attr::Int("stamp", 0)), Bind(&SampleRecord::text, Attr::Key("text")),
                Bind(&SampleRecord::object, Attr::Key("object")),  Bind(&SampleRecord::plain, Attr::Key("plain")),
        };
        return table;
    }
};

}  // namespace

TEST(BindingTest, DefaultsForAbsentNullAndNonObjects) {
    for (const char* text : {"{}", R"({"count":null,"flag":null,"stamp":null,"object":null})", "[1,2]", "7", "oops"}) {
        SampleRecord r(Parse(text));
        EXPECT_EQ(r.count, 5) << text;
        EXPECT_FALSE(r.flag) << text;
        EXPECT_EQ(r.stamp, 0) << text;
        EXPECT_FALSE(r.text.has_value()) << text;
        EXPECT_TRUE(r.object.IsObject()) << text;
        EXPECT_EQ(r.object.Count(), 0u) << text;
        EXPECT_EQ(r.plain, 0) << text;  // no default declared: read as an integer from none
        // An optional without a value is left out of the output, while the other fields are
        // written even when they hold defaults. The flag is stored as 0 or 1 and the 64-bit stamp
        // as text.
        EXPECT_EQ(r.ToJSONString(), R"({"count":5,"flag":0,"stamp":"0","object":{},"plain":0})") << text;
    }
}

struct FlagCase {
    const char* stored;
    bool value;
};

class FlagReadTest : public ::testing::TestWithParam<FlagCase> {};

// The value is read as an integer first: 1.0 reads as 1 and is true, while 2, the literal true and
// the text "1" all give false.
TEST_P(FlagReadTest, TrueExactlyWhenTheIntegerIsOne) {
    SampleRecord r(Parse(std::string(R"({"flag":)") + GetParam().stored + "}"));
    EXPECT_EQ(r.flag, GetParam().value) << GetParam().stored;
}

INSTANTIATE_TEST_SUITE_P(Cases, FlagReadTest,
                         ::testing::Values(FlagCase{"1", true}, FlagCase{"0", false}, FlagCase{"2", false},
                                           FlagCase{"true", false}, FlagCase{"\"1\"", false}, FlagCase{"1.0", true}));

TEST(BindingTest, WritesInDeclarationOrderWithStoredForms) {
    SampleRecord r(Parse("{}"));
    r.count = 12;
    r.flag = true;
    r.stamp = -1;
    r.text = "hi \"there\"";
    r.object = Parse(R"({"b":1,"a":2})");
    const std::string text = r.ToJSONString();
    EXPECT_EQ(text, R"({"count":12,"flag":1,"stamp":"-1","text":"hi \"there\"","object":{"b":1,"a":2},"plain":0})");
    // Reads the written text back, so both directions must agree on the stored forms, such as the
    // stamp as text. The nested object keeps its keys in the order b, a.
    SampleRecord back(Parse(text));
    EXPECT_EQ(back.count, 12);
    EXPECT_TRUE(back.flag);
    EXPECT_EQ(back.stamp, -1);
    EXPECT_EQ(back.text, "hi \"there\"");
    EXPECT_EQ(back.object.ToString(), R"({"b":1,"a":2})");
}

TEST(BindingTest, WrongKindsReadAsZeroOrEmpty) {
    SampleRecord r(Parse(R"({"count":"12","stamp":"12x","object":[1],"text":5})"));
    // The default 5 serves only absent and null values; a text where a number belongs gives 0.
    // "12x" gives 0 as well, not the 12 at its start.
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(r.stamp, 0);
    EXPECT_TRUE(r.object.IsObject());
    EXPECT_EQ(r.text, "5");
    // Far beyond 32 bits, so the stamp has to be parsed at its full 64-bit width.
    SampleRecord big(Parse(R"({"stamp":"637146720000000000"})"));
    EXPECT_EQ(big.stamp, 637146720000000000LL);
}
