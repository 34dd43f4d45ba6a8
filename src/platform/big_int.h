// A signed integer of any size, with plain value semantics. Division truncates toward zero.
#pragma once

#include <fmt/core.h>
#include <gmpxx.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wren {

class BigInt {
public:
    BigInt() = default;
    template <std::integral T>
    BigInt(T value) : value_(static_cast<long>(value)) {}

    // Drops the fraction. Infinity and NaN count as the largest float, so that a runaway price is never free.
    static BigInt truncate(double value);
    // Decimal digits with an optional sign, between optional white space.
    static std::optional<BigInt> parse(std::string_view text);
    static BigInt powerOfTen(unsigned exponent);

    std::string toString() const { return value_.get_str(); }
    // These give infinity for a value beyond the type's range.
    double toDouble() const;
    float toFloat() const;
    // These stop at the type's limits.
    std::int64_t toInt64() const;
    int toInt() const;

    BigInt& operator+=(const BigInt& other) { return assign(value_ + other.value_); }
    BigInt& operator-=(const BigInt& other) { return assign(value_ - other.value_); }
    BigInt& operator*=(const BigInt& other) { return assign(value_ * other.value_); }
    // These throw std::domain_error for a divisor of zero.
    BigInt& operator/=(const BigInt& other) { return assign(value_ / divisor(other)); }
    BigInt& operator%=(const BigInt& other) { return assign(value_ % divisor(other)); }

    friend BigInt operator+(BigInt a, const BigInt& b) { return std::move(a += b); }
    friend BigInt operator-(BigInt a, const BigInt& b) { return std::move(a -= b); }
    friend BigInt operator*(BigInt a, const BigInt& b) { return std::move(a *= b); }
    friend BigInt operator/(BigInt a, const BigInt& b) { return std::move(a /= b); }
    friend BigInt operator%(BigInt a, const BigInt& b) { return std::move(a %= b); }
    friend BigInt operator-(BigInt a) { return std::move(a.assign(-a.value_)); }

    friend bool operator==(const BigInt& a, const BigInt& b) { return a.value_ == b.value_; }
    friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) { return cmp(a.value_, b.value_) <=> 0; }
    friend std::ostream& operator<<(std::ostream& out, const BigInt& value);

private:
    static const mpz_class& divisor(const BigInt& value);

    BigInt& assign(const auto& expression) {
        value_ = expression;
        return *this;
    }

    mpz_class value_;
};

}  // namespace wren

template <>
struct fmt::formatter<wren::BigInt> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(const wren::BigInt& value, format_context& context) const {
        return fmt::format_to(context.out(), "{}", value.toString());
    }
};
