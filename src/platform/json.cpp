/*
 * Turns JSON text into Json trees and back with the help of nlohmann::json. Parsing feeds the
 * library's events to TreeBuilder, which assembles the tree directly; dump first copies the tree
 * into the library's own type. The typed getters all rest on as, which throws a JsonError saying
 * what was expected and what was found. A value's kind is the index of its variant alternative, so
 * Kind and the variant must list them in the same order.
 */
#include "platform/json.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <ostream>

#include "platform/strings.h"

namespace wren {
namespace {

using Library = nlohmann::ordered_json;

// Builds the tree from the parser's events.
class TreeBuilder final : public nlohmann::json_sax<Library> {
public:
    // Receives the outermost value once that is complete.
    Json root;

    bool null() override { return add({}); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(std::int64_t value) override { return add(value); }
    // The parser reports integers without a minus sign here, so this is where one above the signed
    // 64-bit range becomes 0.
    bool number_unsigned(std::uint64_t value) override {
        return add(std::in_range<std::int64_t>(value) ? static_cast<std::int64_t>(value) : 0);
    }
    // Integers too long even for 64 bits arrive here as doubles, and only their written form tells
    // them apart: 18446744073709551616 becomes the Int 0, while 1e3 stays a Double.
    bool number_float(double value, const std::string& written) override {
        return add(written.find_first_of(".eE") == std::string::npos ? Json(0) : Json(value));
    }
    bool string(std::string& value) override { return add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(true); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(std::string& name) override {
        // The null holds the place until the member's value arrives, which add then writes into
        // the last member.
        open_.back().members.emplace_back(std::move(name), Json());
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const Library::exception&) override {
        throw JsonError(fmt::format("not JSON at byte {}", position));
    }

private:
    // Bounds the recursion of toLibrary and of the tree's destructor for parsed text. The 65th
    // open container throws.
    static constexpr std::size_t MaxDepth = 64;

    struct Container {
        bool isObject;
        Json::Object members;
        Json::Array elements;
    };

    bool open(bool isObject) {
        if (open_.size() == MaxDepth) throw JsonError("JSON nested too deeply");
        open_.push_back({isObject, {}, {}});
        return true;
    }

    // The container is popped before it is added, so that add sees its parent, or an empty stack
    // if it was the outermost.
    bool close() {
        Container done = std::move(open_.back());
        open_.pop_back();
        return add(done.isObject ? Json(std::move(done.members)) : Json(std::move(done.elements)));
    }

    // A value becomes the root, the value of the latest key or the next array element, depending
    // on the innermost open container.
    bool add(Json value) {
        if (open_.empty())
            root = std::move(value);
        else if (open_.back().isObject)
            open_.back().members.back().second = std::move(value);
        else
            open_.back().elements.push_back(std::move(value));
        return true;
    }

    std::vector<Container> open_;
};

// Recurses once per level of nesting. Null leaves the switch and becomes the library's null at the
// end.
Library toLibrary(const Json& value) {
    switch (value.kind()) {
        case Json::Kind::Null: break;
        case Json::Kind::Bool: return value.asBool();
        case Json::Kind::Int:
        case Json::Kind::Long: return value.asLong();
        case Json::Kind::Double: return value.asDouble();
        case Json::Kind::String: return value.asString();
        case Json::Kind::Array: {
            Library array = Library::array();
            for (const Json& element : value.asArray()) array.push_back(toLibrary(element));
            return array;
        }
        case Json::Kind::Object: {
            Library object = Library::object();
            object.get_ref<Library::object_t&>().reserve(value.asObject().size());
            for (const auto& [name, member] : value.asObject()) object[name] = toLibrary(member);
            return object;
        }
    }
    return nullptr;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(int value) : value_(value) {}
// Picks the smallest kind that fits, so that equal integers compare equal whichever constructor
// made them: 5 becomes an Int, 3000000000 stays a Long.
Json::Json(std::int64_t value) : value_(value) {
    if (std::in_range<int>(value)) value_ = static_cast<int>(value);
}
Json::Json(double value) : value_(value) {}
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(Array elements) : value_(std::move(elements)) {}
Json::Json(Object members) : value_(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::object(std::initializer_list<Object::value_type> members) {
    return Object(members);
}

Json Json::parse(std::string_view text) {
    TreeBuilder builder;
    // The result needs no check, because parse_error throws. Text after the value is an error too,
    // as sax_parse is strict by default.
    Library::sax_parse(text, &builder);
    return std::move(builder.root);
}

std::optional<Json> Json::tryParse(std::string_view text) {
    try {
        return parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::dump() const {
    // The replace handler writes U+FFFD for invalid UTF-8, where the library would throw by
    // default.
    return toLibrary(*this).dump(-1, ' ', false, Library::error_handler_t::replace);
}

std::string Json::describe() const {
    constexpr std::size_t LongestQuote = 40;
    switch (kind()) {
        case Kind::Null: break;
        case Kind::Bool: return dump();
        case Kind::Int: return "the integer " + dump();
        case Kind::Long: return "the 64-bit integer " + dump();
        case Kind::Double: return "the floating-point number " + dump();
        // Cuts decoded characters rather than bytes, so none is split. The opening quotation mark
        // counts towards the 40, and a longer string loses its closing one.
        case Kind::String: return "the string " + encodeUtf8(decodeUtf8(dump()).substr(0, LongestQuote));
        case Kind::Array: return "an array";
        case Kind::Object: return "an object";
    }
    return "null";
}

// Asking the string "abc" for an int gives: expected a 32-bit integer, found the string "abc".
template <class T>
const T& Json::as(std::string_view expected) const {
    if (const T* value = std::get_if<T>(&value_)) return *value;
    throw JsonError(fmt::format("expected {}, found {}", expected, describe()));
}

bool Json::asBool() const {
    return as<bool>("true or false");
}

int Json::asInt() const {
    return as<int>("a 32-bit integer");
}

// Widens an Int. The reverse does not hold: asInt throws for a Long.
std::int64_t Json::asLong() const {
    return is(Kind::Int) ? asInt() : as<std::int64_t>("an integer");
}

// Integers are refused, so 1 throws where 1.0 is accepted.
double Json::asDouble() const {
    return as<double>("a floating-point number");
}

const std::string& Json::asString() const {
    return as<std::string>("a string");
}

const Json::Array& Json::asArray() const {
    return as<Array>("an array");
}

const Json::Object& Json::asObject() const {
    return as<Object>("an object");
}

// Searches from the front, so the first of two equal names wins. The pointer is good only until
// the object changes, since adding a member may move the others.
const Json* Json::find(std::string_view name) const {
    if (!is(Kind::Object)) return nullptr;
    for (const auto& member : asObject())
        if (member.first == name) return &member.second;
    return nullptr;
}

const Json& Json::operator[](std::string_view name) const {
    if (const Json* member = find(name)) return *member;
    throw JsonError(fmt::format("expected a member \"{}\", found {}", name, is(Kind::Object) ? "none" : describe()));
}

// The casts reuse the const lookups and are allowed because this object is not const. On another
// kind find gives nothing, and asObject then throws.
void Json::set(std::string_view name, Json value) {
    if (const Json* member = find(name))
        const_cast<Json&>(*member) = std::move(value);
    else
        const_cast<Object&>(asObject()).emplace_back(name, std::move(value));
}

void Json::push(Json element) {
    const_cast<Array&>(asArray()).push_back(std::move(element));
}

// Kinds must match as well, so the Int 1 differs from the Double 1.0. Objects are equal only with
// their members in the same order.
bool Json::operator==(const Json& other) const {
    return value_ == other.value_;
}

std::ostream& operator<<(std::ostream& out, const Json& value) {
    return out << value.dump();
}

}  // namespace wren
