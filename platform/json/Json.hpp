#pragma once
// The JSON document model used by the game's records, level packs, dictionaries and online
// replies: a scripting-style tree of nodes with a distinct *missing* node for absent keys and
// out-of-range elements, objects that keep their members in insertion order, typed reads with
// defaults, and one compact text form.
//
// Handle semantics. `Node` is a cheap handle (one shared pointer) to a node of a tree; copying
// a Node shares the node, it does not copy the subtree. Indexing (`node["key"]`, `node[3]`)
// hands out a handle to the child itself, so reading a deep path copies nothing, and changing
// a child through its handle changes the tree it sits in. A handle keeps its node alive: a
// child taken out of a tree and then removed, replaced or outliving its parent stays valid
// (it is simply no longer part of that tree), so no handle ever dangles. `Clone()` gives a deep,
// independent copy when value semantics are wanted.
//
// Reading never inserts: a key that is absent, an index out of range, or indexing a node that
// is not an object/array gives the missing node, and indexing the missing node gives the
// missing node again, so `doc["a"]["b"][2].AsInt(7)` is safe at any step.
//
// A tree is not synchronised: use it from one thread at a time (the frame loop).
// The parser sits behind the .cpp, so this header stays light.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Json {

enum class Kind {
    Missing,  // no node: an absent key, an element out of range, a failed parse
    Null,     // a present JSON null
    Boolean,
    Number,  // an integer (64-bit) or a floating-point number; see IsInteger()
    String,
    Array,
    Object,
};

struct Member;
class MemberRange;

// How ToString(style) writes a tree; the default is the compact form.
struct TextStyle {
    // Spaces per level of nesting, each member and element on a line of its own ("key": value);
    // 0 gives the compact one-line form.
    int indent = 0;
    // Integral floating-point numbers written as "3.0" rather than "3", for readers that tell
    // integers from floating-point numbers by their text.
    bool floatsWithPoint = false;
};
class ElementRange;

class Node {
public:
    // The missing node.
    Node() = default;

    static Node Object();
    static Node Array();
    static Node Null();
    static Node Boolean(bool value);
    static Node Integer(std::int64_t value);
    static Node Float(double value);
    static Node String(std::string value);

    Kind GetKind() const;
    bool IsMissing() const { return _value == nullptr; }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBoolean() const { return GetKind() == Kind::Boolean; }
    bool IsNumber() const { return GetKind() == Kind::Number; }
    // A number that was parsed or built as an integer (no fraction or exponent in its text).
    bool IsInteger() const;
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    // The member under `key`, or the missing node (also when this is not an object).
    Node operator[](std::string_view key) const;
    Node operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    Node operator[](const std::string& key) const { return (*this)[std::string_view(key)]; }
    // The element at `index`, or the missing node (also when this is not an array).
    Node operator[](std::size_t index) const;
    Node operator[](int index) const;
    bool HasKey(std::string_view key) const;

    // Members of an object or elements of an array; 0 for every other kind.
    std::size_t Count() const;

    // Typed reads. The default is given ONLY for the missing node; a present node gives its
    // own value, converted as follows:
    //   AsInt / AsLong   integer numbers as they are (AsInt saturates to the 32-bit range);
    //                    floating-point numbers truncated toward zero (saturated; NaN is 0);
    //                    every other kind (null, boolean, string, array, object) gives 0.
    //   AsFloat/AsDouble numbers; every other kind gives 0.
    //   AsBool           booleans; numbers are true when non-zero; every other kind false.
    //   AsString         strings as they are; numbers in their compact text ("3", "0.5");
    //                    booleans "true"/"false"; null, arrays and objects the empty text.
    // Strings are never parsed as numbers: a 64-bit value stored as a decimal string is read
    // with AsString() and parsed by its owner, which decides what a malformed text means.
    int AsInt(int def = 0) const;
    std::int64_t AsLong(std::int64_t def = 0) const;
    float AsFloat(float def = 0.0f) const;
    double AsDouble(double def = 0.0) const;
    bool AsBool(bool def = false) const;
    std::string AsString(const std::string& def = {}) const;

    // Building. Each answers false (and changes nothing) when this node is of the wrong kind,
    // or when the value would contain this node itself (a tree never holds a cycle). Putting
    // the missing node stores a JSON null. The value is shared, not copied: a later change to
    // it is seen in this tree (Clone() it first to keep them apart).
    bool Set(std::string_view key, Node value);  // replaces in place, or appends a new key
    bool Append(Node value);
    bool SetAt(std::size_t index, Node value);  // index < Count()
    bool Remove(std::string_view key);          // false also when the key is absent
    bool RemoveAt(std::size_t index);
    void Clear();  // empties an object or array

    // Iteration over a snapshot-free view of the container: do not add or remove members
    // while iterating. The range keeps the node alive, so `for (auto& m : Parse(t).Members())`
    // is safe. Empty for other kinds.
    MemberRange Members() const;
    ElementRange Elements() const;

    // Compact text: no whitespace, keys in insertion order, numbers in invariant notation
    // (integer values without a decimal point, also a floating-point 3.0 as "3"; the shortest
    // text that reads back to the same double otherwise), strings quoted and escaped (control
    // characters, quote and backslash; bytes that are not valid UTF-8 become U+FFFD).
    // Non-finite numbers have no JSON form and are written as null. The missing node gives "".
    std::string ToString() const;
    std::string ToString(const TextStyle& style) const;

    // A deep, independent copy (the missing node stays missing).
    Node Clone() const;

    // Deep equality of kind and value (integer 3 equals float 3.0); objects compare members
    // in order.
    bool Equals(const Node& other) const;
    // Whether both handles point to the same node.
    bool SameAs(const Node& other) const { return _value == other._value; }

    struct Value;  // defined in Json.cpp

private:
    explicit Node(std::shared_ptr<Value> value) : _value(std::move(value)) {}
    friend struct Value;
    friend class Builder;

    std::shared_ptr<Value> _value;
};

struct Member {
    std::string key;
    Node value;
};

class MemberRange {
public:
    const Member* begin() const { return _begin; }
    const Member* end() const { return _end; }
    std::size_t size() const { return static_cast<std::size_t>(_end - _begin); }
    bool empty() const { return _begin == _end; }

private:
    friend class Node;
    MemberRange(std::shared_ptr<const void> keep, const Member* begin, const Member* end)
            : _keep(std::move(keep)), _begin(begin), _end(end) {}
    std::shared_ptr<const void> _keep;
    const Member* _begin = nullptr;
    const Member* _end = nullptr;
};

class ElementRange {
public:
    const Node* begin() const { return _begin; }
    const Node* end() const { return _end; }
    std::size_t size() const { return static_cast<std::size_t>(_end - _begin); }
    bool empty() const { return _begin == _end; }

private:
    friend class Node;
    ElementRange(std::shared_ptr<const void> keep, const Node* begin, const Node* end)
            : _keep(std::move(keep)), _begin(begin), _end(end) {}
    std::shared_ptr<const void> _keep;
    const Node* _begin = nullptr;
    const Node* _end = nullptr;
};

// Limits of Parse: deeper nesting or longer text is refused (with a log line).
inline constexpr int MaxDepth = 256;
inline constexpr std::size_t MaxTextBytes = 64u * 1024u * 1024u;

// Parses one JSON text (surrounding whitespace allowed, nothing else after the value). Never
// throws: malformed text, invalid UTF-8, nesting deeper than MaxDepth or text longer than
// MaxTextBytes give the missing node and a warning in the log; `what` names the text's source
// in that line (a preferences key, a resource path).
Node Parse(std::string_view text, std::string_view what = {});

}  // namespace Platform::Json
