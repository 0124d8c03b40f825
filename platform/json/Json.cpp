/*
 * Holds JSON as a tree of shared values and converts it from and to text. Parse feeds the events
 * of the nlohmann parser to a builder that links each value under its open parent, and Write walks
 * the finished tree back into text. A Node is only a handle: copies share one value, so a change
 * through one shows through the others, and Clone gives an independent tree. A handle without a
 * value means missing, which is distinct from JSON null. Reads on a missing or mistyped node give
 * a fallback instead of failing, and the calls that insert a node refuse to form a cycle.
 */
#include "platform/json/Json.hpp"

#include "platform/core/Log.hpp"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <variant>

namespace Platform::Json {

namespace {

// Objects up to this size are searched linearly (faster than hashing for the small records);
// larger ones (dictionaries, calendars) keep a key index beside the ordered members.
constexpr std::size_t IndexThreshold = 8;

// The vector holds the order that is written out, and the index maps a key to its position there.
// The index is either empty or covers every member, so any change that shifts positions must
// rebuild it.
struct ObjectData {
    std::vector<Member> members;
    std::unordered_map<std::string, std::size_t> index;  // empty while members are few

    std::size_t Find(std::string_view key) const {
        if (!index.empty()) {
            // The map is keyed by std::string, so this lookup makes a copy of the key.
            auto it = index.find(std::string(key));
            return it == index.end() ? npos : it->second;
        }
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (members[i].key == key) {
                return i;
            }
        }
        return npos;
    }

    // Clearing first also returns an object that has shrunk to the threshold to linear search.
    void RebuildIndex() {
        index.clear();
        if (members.size() <= IndexThreshold) {
            return;
        }
        index.reserve(members.size() * 2);
        for (std::size_t i = 0; i < members.size(); ++i) {
            index.emplace(members[i].key, i);
        }
    }

    void Put(std::string_view key, Node value) {
        std::size_t at = Find(key);
        if (at != npos) {
            // Replacing in place keeps the member's position, so the index stays right.
            members[at].value = std::move(value);
            return;
        }
        members.push_back(Member{std::string(key), std::move(value)});
        // The ninth member is the first to build the index, for all nine at once; later ones add
        // only their own entry.
        if (!index.empty()) {
            index.emplace(members.back().key, members.size() - 1);
        } else if (members.size() > IndexThreshold) {
            RebuildIndex();
        }
    }

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
};

using ArrayData = std::vector<Node>;

}  // namespace

// The order of the alternatives matters: GetKind switches on their position in the variant. Being
// nested in Node, this type also gives the free functions here their way to a node's pointer.
struct Node::Value {
    // monostate is JSON null.
    std::variant<std::monostate, bool, std::int64_t, double, std::string, ArrayData, ObjectData> data;

    static Node Make(Value value) { return Node(std::make_shared<Value>(std::move(value))); }
    static const Value* Of(const Node& node) { return node._value.get(); }
    // A const Node fixes the handle, not the value behind it, so the builder can fill a container
    // it has already attached.
    static Value* Mutable(const Node& node) { return node._value.get(); }
    static const std::shared_ptr<Value>& Ptr(const Node& node) { return node._value; }
};

namespace {

using Value = Node::Value;

// Whether `target` is `root` or lies somewhere inside it.
bool Contains(const Value* root, const Value* target) {
    // A missing node has no value and so contains nothing; the callers store it as null.
    if (root == nullptr) {
        return false;
    }
    // An explicit stack keeps deep trees off the call stack. The walk covers the whole subtree
    // being inserted, so inserting a large one costs time in proportion to its size.
    std::vector<const Value*> stack{root};
    while (!stack.empty()) {
        const Value* v = stack.back();
        stack.pop_back();
        if (v == target) {
            return true;
        }
        if (auto* arr = std::get_if<ArrayData>(&v->data)) {
            for (const Node& n : *arr) {
                // A null has no children and cannot be the container the callers look for, so it
                // is not worth a push.
                if (const Value* c = Value::Of(n); c != nullptr && !std::holds_alternative<std::monostate>(c->data)) {
                    stack.push_back(c);
                }
            }
        } else if (auto* obj = std::get_if<ObjectData>(&v->data)) {
            for (const Member& m : obj->members) {
                if (const Value* c = Value::Of(m.value)) {
                    stack.push_back(c);
                }
            }
        }
    }
    return false;
}

// Containers store an explicit null instead of a missing node, so a lookup can still tell a stored
// member from an absent one.
Node NullIfMissing(Node value) { return value.IsMissing() ? Node::Null() : std::move(value); }

void AppendInteger(std::string& out, std::int64_t v) {
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run
    // out of room.
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, res.ptr);
}

void AppendNumber(std::string& out, double v, bool floatsWithPoint) {
    // JSON has no form for NaN or infinity; such a number becomes null and reads back as null.
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    // Integral values print without a decimal point, as the stored records expect ("3", not
    // "3.0"), unless asked to keep them apart from integers; 2^63 bounds the exact int64 range.
    if (std::trunc(v) == v && std::fabs(v) < 9223372036854775808.0) {
        // So 3.0 gives "3", which reads back as an integer, or "3.0" with floatsWithPoint; -0.0
        // loses its sign here.
        AppendInteger(out, static_cast<std::int64_t>(v));
        if (floatsWithPoint) {
            out += ".0";
        }
        return;
    }
    char buf[32];
    // Without a precision, to_chars gives the shortest text that reads back as the same double:
    // 0.1 stays "0.1".
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, res.ptr);
}

// Length of the valid UTF-8 sequence starting at s[i], or 0 when it is not valid.
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    std::size_t len;
    std::uint32_t cp;
    // The ranges leave out C0 and C1, which could only start an overlong form, F5 and above, which
    // lie past U+10FFFF, and 80 to BF, which only continue a sequence.
    if (c < 0x80) {
        return 1;
    } else if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
        cp = c & 0x1Fu;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        cp = c & 0x0Fu;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        cp = c & 0x07u;
    } else {
        return 0;
    }
    if (i + len > s.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < len; ++k) {
        unsigned char cc = byte(i + k);
        if ((cc & 0xC0u) != 0x80u) {
            return 0;
        }
        // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 0xE9.
        cp = (cp << 6) | (cc & 0x3Fu);
    }
    // Rejects code points written in more bytes than they need (E0 80 80 decodes to 0), values
    // above U+10FFFF, and surrogate halves (ED A0 80 decodes to 0xD800).
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    return len;
}

void AppendString(std::string& out, std::string_view s) {
    static constexpr char Hex[] = "0123456789abcdef";
    out += '"';
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The continue in each case goes to the next byte of the while loop; only the default case
        // reaches the checks below.
        switch (c) {
            case '"':
                out += "\\\"";
                ++i;
                continue;
            case '\\':
                out += "\\\\";
                ++i;
                continue;
            case '\b':
                out += "\\b";
                ++i;
                continue;
            case '\f':
                out += "\\f";
                ++i;
                continue;
            case '\n':
                out += "\\n";
                ++i;
                continue;
            case '\r':
                out += "\\r";
                ++i;
                continue;
            case '\t':
                out += "\\t";
                ++i;
                continue;
            default:
                break;
        }
        if (c < 0x20) {
            out += "\\u00";
            out += Hex[c >> 4];
            out += Hex[c & 0x0F];
            ++i;
            continue;
        }
        std::size_t len = Utf8SequenceLength(s, i);
        if (len == 0) {
            out += "\xEF\xBF\xBD";  // U+FFFD: the text would not read back otherwise
            // Only the one bad byte is skipped, so valid text right after it survives: C3 followed
            // by "(" gives U+FFFD and then "(".
            ++i;
            continue;
        }
        out.append(s.substr(i, len));
        i += len;
    }
    out += '"';
}

// Starts a line at `depth` levels of indentation; nothing in the compact form.
void NewLine(std::string& out, const TextStyle& style, int depth) {
    if (style.indent > 0) {
        out += '\n';
        out.append(static_cast<std::size_t>(style.indent) * static_cast<std::size_t>(depth), ' ');
    }
}

// Recurses once per level of nesting, and ends because Set, Append and SetAt refuse a node that
// would contain itself. The depth serves only the indentation.
void Write(std::string& out, const Value& v, const TextStyle& style = {}, int depth = 0) {
    std::visit(
            [&](const auto& d) {
                using T = std::decay_t<decltype(d)>;
                if constexpr (std::is_same_v<T, std::monostate>) {
                    out += "null";
                } else if constexpr (std::is_same_v<T, bool>) {
                    out += d ? "true" : "false";
                } else if constexpr (std::is_same_v<T, std::int64_t>) {
                    AppendInteger(out, d);
                } else if constexpr (std::is_same_v<T, double>) {
                    AppendNumber(out, d, style.floatsWithPoint);
                } else if constexpr (std::is_same_v<T, std::string>) {
                    AppendString(out, d);
                } else if constexpr (std::is_same_v<T, ArrayData>) {
                    out += '[';
                    bool first = true;
                    for (const Node& n : d) {
                        if (!first) {
                            out += ',';
                        }
                        first = false;
                        NewLine(out, style, depth + 1);
                        if (const Value* c = Value::Of(n)) {
                            Write(out, *c, style, depth + 1);
                        } else {
                            out += "null";
                        }
                    }
                    // The closing bracket gets its own line only after elements, so an empty array
                    // stays "[]" even when indented.
                    if (!d.empty()) {
                        NewLine(out, style, depth);
                    }
                    out += ']';
                } else {
                    out += '{';
                    bool first = true;
                    for (const Member& m : d.members) {
                        if (!first) {
                            out += ',';
                        }
                        first = false;
                        NewLine(out, style, depth + 1);
                        AppendString(out, m.key);
                        out += style.indent > 0 ? ": " : ":";
                        if (const Value* c = Value::Of(m.value)) {
                            Write(out, *c, style, depth + 1);
                        } else {
                            out += "null";
                        }
                    }
                    if (!d.members.empty()) {
                        NewLine(out, style, depth);
                    }
                    out += '}';
                }
            },
            v.data);
}

template <typename Int>
Int SaturatingFromDouble(double d) {
    // NaN compares false with both limits and would reach the cast below, so it is taken out
    // first.
    if (std::isnan(d)) {
        return 0;
    }
    if (d <= static_cast<double>(std::numeric_limits<Int>::min())) {
        return std::numeric_limits<Int>::min();
    }
    // Casting a double outside the target's range is undefined, hence the clamps. The largest
    // int64 rounds up to 2^63 as a double, so the test must be >= and not >. Values in range lose
    // their fraction: -3.9 gives -3.
    if (d >= static_cast<double>(std::numeric_limits<Int>::max())) {
        return std::numeric_limits<Int>::max();
    }
    return static_cast<Int>(d);
}

}  // namespace

// Builds the tree from the parser's events; refuses nesting beyond MaxDepth.
class Builder {
public:
    using json = nlohmann::json;

    // The handler names and signatures are those nlohmann's SAX interface calls for; returning
    // false from one stops the parse.
    bool null() { return Put(Value{}); }
    bool boolean(bool v) { return Put(Value{v}); }
    bool number_integer(json::number_integer_t v) { return Put(Value{static_cast<std::int64_t>(v)}); }
    bool number_unsigned(json::number_unsigned_t v) {
        if (v <= static_cast<json::number_unsigned_t>(std::numeric_limits<std::int64_t>::max())) {
            return Put(Value{static_cast<std::int64_t>(v)});
        }
        // An unsigned value above the int64 range becomes a double, so it may lose its last digits
        // and IsInteger is false for it.
        return Put(Value{static_cast<double>(v)});
    }
    bool number_float(json::number_float_t v, const json::string_t&) { return Put(Value{static_cast<double>(v)}); }
    bool string(json::string_t& v) { return Put(Value{std::move(v)}); }
    bool binary(json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Value{ObjectData{}}); }
    bool key(json::string_t& k) {
        // The key waits here until its value arrives. A nested object may overwrite it, because
        // Open has by then attached that object under the old key.
        _key = std::move(k);
        return true;
    }
    bool end_object() {
        // This only closes the container; the tree still owns it.
        _stack.pop_back();
        return true;
    }
    bool start_array(std::size_t) { return Open(Value{ArrayData{}}); }
    bool end_array() {
        _stack.pop_back();
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) {
        _error = ex.what();
        _errorPosition = position;
        return false;
    }

    // Moves the root out, so it can be taken once, and only after a successful parse: a stopped
    // one leaves a partial tree.
    Node TakeRoot() { return std::move(_root); }
    bool TooDeep() const { return _tooDeep; }
    const std::string& Error() const { return _error; }
    std::size_t ErrorPosition() const { return _errorPosition; }

private:
    bool Put(Value v) {
        Node node = Value::Make(std::move(v));
        Attach(node);
        return true;
    }

    bool Open(Value v) {
        // Checked before the push, so exactly MaxDepth containers may be open at once. The flag
        // lets Parse tell this stop from a syntax error.
        if (static_cast<int>(_stack.size()) >= MaxDepth) {
            _tooDeep = true;
            return false;
        }
        Node node = Value::Make(std::move(v));
        // Attach takes the top of the stack as the parent, so it must run before the push; the
        // other way round the container would be put inside itself.
        Attach(node);
        _stack.push_back(Value::Mutable(node));
        return true;
    }

    void Attach(const Node& node) {
        // With no container open, the value is the root of the document.
        if (_stack.empty()) {
            _root = node;
            return;
        }
        Value* parent = _stack.back();
        if (auto* arr = std::get_if<ArrayData>(&parent->data)) {
            arr->push_back(node);
        } else {
            // A repeated key keeps its first position and takes the last value.
            std::get<ObjectData>(parent->data).Put(_key, node);
        }
    }

    Node _root;
    // The pointers stay good while a parent's vector grows, because that moves the handles and not
    // the values they point at.
    std::vector<Value*> _stack;  // open containers, owned by _root's tree
    std::string _key;
    bool _tooDeep = false;
    std::string _error;
    std::size_t _errorPosition = 0;
};

// Every failure is logged and gives a missing node, so a caller needs one check of the result's
// kind. The `what` text only names the source in the log.
Node Parse(std::string_view text, std::string_view what) {
    if (text.size() > MaxTextBytes) {
        LOG_WARN("json: {} refused: {} bytes is over the limit of {}", what.empty() ? "text" : what, text.size(),
                 MaxTextBytes);
        return {};
    }
    Builder builder;
    bool ok = false;
    try {
        // Text after the root value is an error too, since sax_parse is strict by default. Syntax
        // errors arrive through parse_error and a false result; the catch is for what is thrown on
        // the way, such as a failed allocation.
        ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& ex) {
        LOG_WARN("json: {} could not be parsed: {}", what.empty() ? "text" : what, ex.what());
        return {};
    }
    if (!ok) {
        if (builder.TooDeep()) {
            LOG_WARN("json: {} refused: nested deeper than {} levels", what.empty() ? "text" : what, MaxDepth);
        } else {
            LOG_WARN("json: {} could not be parsed at byte {}: {}", what.empty() ? "text" : what,
                     builder.ErrorPosition(), builder.Error());
        }
        return {};
    }
    return builder.TakeRoot();
}

Node Node::Object() { return Value::Make(Value{ObjectData{}}); }
Node Node::Array() { return Value::Make(Value{ArrayData{}}); }
Node Node::Null() { return Value::Make(Value{}); }
Node Node::Boolean(bool value) { return Value::Make(Value{value}); }
Node Node::Integer(std::int64_t value) { return Value::Make(Value{value}); }
// The value stays a double even when it is whole, so IsInteger is false for Float(3.0) although it
// prints as "3" by default.
Node Node::Float(double value) { return Value::Make(Value{value}); }
Node Node::String(std::string value) { return Value::Make(Value{std::move(value)}); }

Kind Node::GetKind() const {
    if (!_value) {
        return Kind::Missing;
    }
    // The numbers are positions in the variant: 2 is the int64 and 3 the double, both reported as
    // Number. Adding or moving an alternative means changing these cases.
    switch (_value->data.index()) {
        case 0:
            return Kind::Null;
        case 1:
            return Kind::Boolean;
        case 2:
        case 3:
            return Kind::Number;
        case 4:
            return Kind::String;
        case 5:
            return Kind::Array;
        default:
            return Kind::Object;
    }
}

bool Node::IsInteger() const { return _value && std::holds_alternative<std::int64_t>(_value->data); }

// A missing node, a node that is not an object and an absent key all give a missing node, so
// lookups can be chained without checks between them. A node that is found shares its value with
// the tree, so changing it changes the tree.
Node Node::operator[](std::string_view key) const {
    if (!_value) {
        return {};
    }
    auto* obj = std::get_if<ObjectData>(&_value->data);
    if (obj == nullptr) {
        return {};
    }
    std::size_t at = obj->Find(key);
    return at == ObjectData::npos ? Node{} : obj->members[at].value;
}

Node Node::operator[](std::size_t index) const {
    if (!_value) {
        return {};
    }
    auto* arr = std::get_if<ArrayData>(&_value->data);
    if (arr == nullptr || index >= arr->size()) {
        return {};
    }
    return (*arr)[index];
}

Node Node::operator[](int index) const { return index < 0 ? Node{} : (*this)[static_cast<std::size_t>(index)]; }

// True for a member whose value is null.
bool Node::HasKey(std::string_view key) const {
    if (!_value) {
        return false;
    }
    auto* obj = std::get_if<ObjectData>(&_value->data);
    return obj != nullptr && obj->Find(key) != ObjectData::npos;
}

std::size_t Node::Count() const {
    if (!_value) {
        return 0;
    }
    if (auto* arr = std::get_if<ArrayData>(&_value->data)) {
        return arr->size();
    }
    if (auto* obj = std::get_if<ObjectData>(&_value->data)) {
        return obj->members.size();
    }
    return 0;
}

// The default is for a missing node only: null, strings, booleans and containers give 0. Numbers
// out of range are clamped, so 3000000000 gives 2147483647.
int Node::AsInt(int def) const {
    if (!_value) {
        return def;
    }
    if (auto* i = std::get_if<std::int64_t>(&_value->data)) {
        if (*i < std::numeric_limits<int>::min()) {
            return std::numeric_limits<int>::min();
        }
        if (*i > std::numeric_limits<int>::max()) {
            return std::numeric_limits<int>::max();
        }
        return static_cast<int>(*i);
    }
    if (auto* d = std::get_if<double>(&_value->data)) {
        return SaturatingFromDouble<int>(*d);
    }
    return 0;
}

std::int64_t Node::AsLong(std::int64_t def) const {
    if (!_value) {
        return def;
    }
    if (auto* i = std::get_if<std::int64_t>(&_value->data)) {
        return *i;
    }
    if (auto* d = std::get_if<double>(&_value->data)) {
        return SaturatingFromDouble<std::int64_t>(*d);
    }
    return 0;
}

double Node::AsDouble(double def) const {
    if (!_value) {
        return def;
    }
    if (auto* i = std::get_if<std::int64_t>(&_value->data)) {
        // Integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
        return static_cast<double>(*i);
    }
    if (auto* d = std::get_if<double>(&_value->data)) {
        return *d;
    }
    return 0.0;
}

float Node::AsFloat(float def) const { return _value ? static_cast<float>(AsDouble()) : def; }

// Any number other than zero is true. A string is false whatever it says, even "true".
bool Node::AsBool(bool def) const {
    if (!_value) {
        return def;
    }
    if (auto* b = std::get_if<bool>(&_value->data)) {
        return *b;
    }
    if (auto* i = std::get_if<std::int64_t>(&_value->data)) {
        return *i != 0;
    }
    if (auto* d = std::get_if<double>(&_value->data)) {
        return *d != 0.0;
    }
    return false;
}

std::string Node::AsString(const std::string& def) const {
    if (!_value) {
        return def;
    }
    if (auto* s = std::get_if<std::string>(&_value->data)) {
        return *s;
    }
    // Numbers and booleans give their JSON text, so a double 3.0 reads as "3"; null and containers
    // give an empty string.
    if (std::holds_alternative<bool>(_value->data) || std::holds_alternative<std::int64_t>(_value->data) ||
        std::holds_alternative<double>(_value->data)) {
        std::string out;
        Write(out, *_value);
        return out;
    }
    return {};
}

bool Node::Set(std::string_view key, Node value) {
    if (!_value) {
        return false;
    }
    auto* obj = std::get_if<ObjectData>(&_value->data);
    // Putting a container inside itself, directly or deeper down, would make Write and Clone
    // recurse without end and keep the shared values alive for ever, so it is refused.
    if (obj == nullptr || Contains(value._value.get(), _value.get())) {
        return false;
    }
    // The value is shared, not cloned, so later changes through the caller's other handles show
    // here. A missing value is stored as null; it does not remove the key.
    obj->Put(key, NullIfMissing(std::move(value)));
    return true;
}

bool Node::Append(Node value) {
    if (!_value) {
        return false;
    }
    auto* arr = std::get_if<ArrayData>(&_value->data);
    if (arr == nullptr || Contains(value._value.get(), _value.get())) {
        return false;
    }
    arr->push_back(NullIfMissing(std::move(value)));
    return true;
}

bool Node::SetAt(std::size_t index, Node value) {
    if (!_value) {
        return false;
    }
    auto* arr = std::get_if<ArrayData>(&_value->data);
    // Only existing places can be replaced: an index equal to the size is refused, not treated as
    // an append.
    if (arr == nullptr || index >= arr->size() || Contains(value._value.get(), _value.get())) {
        return false;
    }
    (*arr)[index] = NullIfMissing(std::move(value));
    return true;
}

bool Node::Remove(std::string_view key) {
    if (!_value) {
        return false;
    }
    auto* obj = std::get_if<ObjectData>(&_value->data);
    if (obj == nullptr) {
        return false;
    }
    std::size_t at = obj->Find(key);
    if (at == ObjectData::npos) {
        return false;
    }
    obj->members.erase(obj->members.begin() + static_cast<std::ptrdiff_t>(at));
    // Erasing moves later members down by one, which makes their indexed positions wrong. Going
    // from nine members to eight drops the index.
    if (!obj->index.empty()) {
        obj->RebuildIndex();
    }
    return true;
}

bool Node::RemoveAt(std::size_t index) {
    if (!_value) {
        return false;
    }
    auto* arr = std::get_if<ArrayData>(&_value->data);
    if (arr == nullptr || index >= arr->size()) {
        return false;
    }
    arr->erase(arr->begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

void Node::Clear() {
    if (!_value) {
        return;
    }
    if (auto* arr = std::get_if<ArrayData>(&_value->data)) {
        arr->clear();
    } else if (auto* obj = std::get_if<ObjectData>(&_value->data)) {
        obj->members.clear();
        // Must be emptied along with the members, or Find would return positions that no longer
        // exist. A node that is not a container is left as it is.
        obj->index.clear();
    }
}

MemberRange Node::Members() const {
    if (_value) {
        if (auto* obj = std::get_if<ObjectData>(&_value->data)) {
            // These pointers go straight into the vector, so adding or removing members while the
            // range is in use can leave them dangling. Elements works the same way.
            const Member* b = obj->members.data();
            return MemberRange(_value, b, b + obj->members.size());
        }
    }
    return MemberRange(nullptr, nullptr, nullptr);
}

ElementRange Node::Elements() const {
    if (_value) {
        if (auto* arr = std::get_if<ArrayData>(&_value->data)) {
            const Node* b = arr->data();
            return ElementRange(_value, b, b + arr->size());
        }
    }
    return ElementRange(nullptr, nullptr, nullptr);
}

std::string Node::ToString() const { return ToString(TextStyle{}); }

std::string Node::ToString(const TextStyle& style) const {
    std::string out;
    // A missing node gives an empty string, while a JSON null gives "null".
    if (_value) {
        Write(out, *_value, style);
    }
    return out;
}

// Copies the whole tree. A value that was shared between two places becomes two separate values in
// the copy.
Node Node::Clone() const {
    if (!_value) {
        return {};
    }
    if (auto* arr = std::get_if<ArrayData>(&_value->data)) {
        Node copy = Array();
        auto& dst = std::get<ArrayData>(copy._value->data);
        dst.reserve(arr->size());
        for (const Node& n : *arr) {
            dst.push_back(n.Clone());
        }
        return copy;
    }
    if (auto* obj = std::get_if<ObjectData>(&_value->data)) {
        Node copy = Object();
        auto& dst = std::get<ObjectData>(copy._value->data);
        dst.members.reserve(obj->members.size());
        for (const Member& m : obj->members) {
            dst.members.push_back(Member{m.key, m.value.Clone()});
        }
        // The members were filled in without Put, so a large object has no index until now.
        dst.RebuildIndex();
        return copy;
    }
    return Value::Make(Value{_value->data});
}

bool Node::Equals(const Node& other) const {
    // Also covers two missing nodes, and spares walking a tree that both handles share.
    if (_value == other._value) {
        return true;
    }
    Kind kind = GetKind();
    if (kind != other.GetKind()) {
        return false;
    }
    switch (kind) {
        case Kind::Missing:
        case Kind::Null:
            return true;
        case Kind::Boolean:
            return AsBool() == other.AsBool();
        case Kind::Number:
            // Two integers are compared exactly, as doubles would merge neighbours above 2^53. A
            // mixed pair is compared as doubles, so 3 equals 3.0.
            if (IsInteger() && other.IsInteger()) {
                return AsLong() == other.AsLong();
            }
            return AsDouble() == other.AsDouble();
        case Kind::String:
            return std::get<std::string>(_value->data) == std::get<std::string>(other._value->data);
        case Kind::Array: {
            const auto& a = std::get<ArrayData>(_value->data);
            const auto& b = std::get<ArrayData>(other._value->data);
            if (a.size() != b.size()) {
                return false;
            }
            for (std::size_t i = 0; i < a.size(); ++i) {
                if (!a[i].Equals(b[i])) {
                    return false;
                }
            }
            return true;
        }
        case Kind::Object: {
            const auto& a = std::get<ObjectData>(_value->data).members;
            const auto& b = std::get<ObjectData>(other._value->data).members;
            if (a.size() != b.size()) {
                return false;
            }
            for (std::size_t i = 0; i < a.size(); ++i) {
                // Members are compared by position, so order counts: {"a":1,"b":2} does not equal
                // {"b":2,"a":1}.
                if (a[i].key != b[i].key || !a[i].value.Equals(b[i].value)) {
                    return false;
                }
            }
            return true;
        }
    }
    return false;
}

}  // namespace Platform::Json
