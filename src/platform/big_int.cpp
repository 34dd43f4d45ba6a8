#include "platform/big_int.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>

#include "platform/strings.h"

namespace wren {

BigInt BigInt::truncate(double value) {
    BigInt result;
    // The check comes first because GMP cannot take a value that is not finite.
    result.value_ = std::isfinite(value) ? value : std::numeric_limits<float>::max();
    return result;
}

std::optional<BigInt> BigInt::parse(std::string_view text) {
    text = trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    // This also turns away a lone sign and a second one, as in "--5".
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;

    BigInt result;
    result.value_.set_str(std::string(text), 10);
    return negative ? -result : result;
}

BigInt BigInt::powerOfTen(unsigned exponent) {
    BigInt result;
    mpz_ui_pow_ui(result.value_.get_mpz_t(), 10, exponent);
    return result;
}

double BigInt::toDouble() const {
    // 2 to the power of 1024 has 1025 bits and gives infinity. A number of 1024 bits still fits,
    // because get_d cuts off the low bits and does not round up.
    if (mpz_sizeinbase(value_.get_mpz_t(), 2) > std::numeric_limits<double>::max_exponent)
        return sgn(value_) * std::numeric_limits<double>::infinity();
    return value_.get_d();
}

float BigInt::toFloat() const {
    const double value = toDouble();
    if (std::abs(value) > std::numeric_limits<float>::max())
        return static_cast<float>(sgn(value_)) * std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

std::int64_t BigInt::toInt64() const {
    using Limits = std::numeric_limits<std::int64_t>;
    if (value_.fits_slong_p()) return value_.get_si();
    return value_ < 0 ? Limits::min() : Limits::max();
}

int BigInt::toInt() const {
    using Limits = std::numeric_limits<int>;
    // 5000000000 passes the 64-bit step unchanged and is then cut to 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(toInt64(), Limits::min(), Limits::max()));
}

const mpz_class& BigInt::divisor(const BigInt& value) {
    // GMP itself would end the process here, where an exception can be caught.
    if (value.value_ == 0) throw std::domain_error("big integer divided by zero");
    return value.value_;
}

std::ostream& operator<<(std::ostream& out, const BigInt& value) {
    return out << value.toString();
}

}  // namespace wren
