#include "german_number.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// A whole number of any size, in base 10^9 digits, the lowest first.
class WholeNumber {
public:
    explicit WholeNumber(std::uint64_t value) {
        do {
            limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
            value /= kBase;
        } while (value > 0);
    }

    void MultiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        for (; carry > 0; carry /= kBase)
            limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
    }

    // Multiplies by base^exponent, a factor of base^step at a time, the
    // largest power of base that fits in 32 bits.
    void MultiplyByPower(std::uint32_t base, std::uint32_t step, int exponent) {
        std::uint32_t power = 1;
        for (std::uint32_t i = 0; i < step; ++i) power *= base;
        for (; exponent >= static_cast<int>(step); exponent -= static_cast<int>(step))
            MultiplyBy(power);
        for (; exponent > 0; --exponent) MultiplyBy(base);
    }

    std::string Digits() const {
        std::string digits = std::to_string(limbs_.back());
        for (auto limb = limbs_.rbegin() + 1; limb != limbs_.rend(); ++limb) {
            const std::string part = std::to_string(*limb);
            digits.append(9 - part.size(), '0');
            digits += part;
        }
        return digits;
    }

private:
    static constexpr std::uint32_t kBase = 1'000'000'000;
    std::vector<std::uint32_t> limbs_;
};

// The exact decimal digits of a finite, non-negative value, with the number
// of them that lie after the decimal point: a double is m * 2^q, which for
// q < 0 is m * 5^-q / 10^-q.
struct ExactDecimal {
    std::string digits;
    int fractionDigits = 0;
};

ExactDecimal ExactDigits(double magnitude) {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const auto biased = static_cast<int>(bits >> 52);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t mantissa = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const int exponent = biased == 0 ? -1074 : biased - 1075;
    WholeNumber number(mantissa);
    if (exponent >= 0) {
        number.MultiplyByPower(2, 31, exponent);
        return {number.Digits(), 0};
    }
    number.MultiplyByPower(5, 13, -exponent);
    return {number.Digits(), -exponent};
}

// Adds one to the last digit of a run of decimal digits.
void RoundUp(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(digits.begin(), '1');
}

// Whether the digits dropped from the end of a number make it round up: more
// than half of the last digit kept, or exactly half with that digit odd.
bool RoundsUp(const std::string& dropped, char lastKept) {
    if (dropped.empty() || dropped.front() < '5') return false;
    if (dropped.front() > '5') return true;
    if (dropped.find_first_not_of('0', 1) != std::string::npos) return true;
    return (lastKept - '0') % 2 == 1;
}

// The digits of the magnitude rounded to the given decimals, without a point.
std::string RoundedDigits(double magnitude, int decimals) {
    ExactDecimal exact = ExactDigits(magnitude);
    if (exact.fractionDigits <= decimals) {
        exact.digits.append(static_cast<std::size_t>(decimals - exact.fractionDigits), '0');
        return exact.digits;
    }
    const auto drop = static_cast<std::size_t>(exact.fractionDigits - decimals);
    if (exact.digits.size() <= drop) exact.digits.insert(0, drop - exact.digits.size() + 1, '0');
    const std::size_t kept = exact.digits.size() - drop;
    std::string digits = exact.digits.substr(0, kept);
    if (RoundsUp(exact.digits.substr(kept), digits.back())) RoundUp(digits);
    return digits;
}

}  // namespace

// The exact value as stored, rounded to the nearest text of the given
// decimals and halfway cases to the even one, as the C library's "%.*f"
// writes it in the "C" locale, but with a comma and whatever the locale.
std::string GermanNumber(double value, int decimals) {
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return sign + "nan";
    if (std::isinf(value)) return sign + "inf";
    std::string digits = RoundedDigits(std::fabs(value), decimals);
    const auto fraction = static_cast<std::size_t>(decimals);
    if (digits.size() <= fraction) digits.insert(0, fraction - digits.size() + 1, '0');
    if (decimals > 0) digits.insert(digits.size() - fraction, 1, ',');
    return sign + digits;
}
