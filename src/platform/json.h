// A JSON tree. Objects keep their members in order, and a number's kind follows from how it was written.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace wren {

// Text that is not JSON, a member that is missing or a value of another kind than the one asked for.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Json {
public:
    // Int fits 32 bits and Long 64; a longer integer reads as the Int 0. Double is whatever has a ".", "e" or "E".
    enum class Kind { Null, Bool, Int, Long, Double, String, Array, Object };
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    Json(double value);
    Json(const char* value);
    Json(std::string value);
    Json(Array elements);
    Json(Object members);
    static Json object(std::initializer_list<Object::value_type> members = {});

    // Out of line, because inlining the variant's machinery everywhere is slow to compile.
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    // Throws JsonError, also for nesting so deep that it could exhaust the stack.
    static Json parse(std::string_view text);
    static std::optional<Json> tryParse(std::string_view text);
    // Compact, on one line.
    std::string dump() const;
    // For error lines, such as: the string "abc".
    std::string describe() const;

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    bool is(Kind wanted) const { return kind() == wanted; }

    // Each throws JsonError for another kind, except that an Int serves as a Long.
    bool asBool() const;
    int asInt() const;
    std::int64_t asLong() const;
    double asDouble() const;
    const std::string& asString() const;
    const Array& asArray() const;
    const Object& asObject() const;

    // The member of that name; none if it is missing or this is no object.
    const Json* find(std::string_view name) const;
    // The member of that name; throws JsonError where find gives none.
    const Json& operator[](std::string_view name) const;

    // Replaces the object's member of that name, or adds it at the end.
    void set(std::string_view name, Json value);
    void push(Json element);

    bool operator==(const Json& other) const;
    friend std::ostream& operator<<(std::ostream& out, const Json& value);

private:
    template <class T>
    const T& as(std::string_view expected) const;

    std::variant<std::monostate, bool, int, std::int64_t, double, std::string, Array, Object> value_;
};

}  // namespace wren
