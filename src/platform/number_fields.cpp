#include "platform/number_fields.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/numbers.hpp"

namespace kez {
namespace {

/// The powers of ten that are exact in single precision.
constexpr std::array<float, 11> kPowersOfTen = {1e0F, 1e1F, 1e2F, 1e3F, 1e4F, 1e5F,
                                                1e6F, 1e7F, 1e8F, 1e9F, 1e10F};
constexpr std::uint64_t kExactInFloat = 1 << 24;

/// Room for any double with the most decimals that a format may ask for.
using DigitBuffer = std::array<char, 420>;

bool is_digit(char character) {
  return character >= '0' && character <= '9';
}

/// Sets a number, given without its sign, at the right of the field.
bool place(std::span<char> field, std::string_view digits, bool negative, Sign sign) {
  const int sign_width = negative || sign == Sign::always ? 1 : 0;
  int padding = length(field) - length(digits) - sign_width;
  if (padding == -1 && digits.starts_with("0.") && digits.size() > 2) {
    digits.remove_prefix(1);
    padding = 0;
  }
  if (padding < 0) return false;
  char* at = field.data();
  while (padding-- > 0) *at++ = ' ';
  if (sign_width > 0) *at++ = negative ? '-' : '+';
  for (const char digit : digits) *at++ = digit;
  return true;
}

/// Writes the digits of `value` so that they end before `end`, and returns where they begin.
char* digits_before(char* end, std::uint64_t value) {
  do {
    *--end = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  return end;
}

/// Scaling a float by a small power of ten is exact in double precision, so that one rounding to
/// an integer gives the correct digits.
bool scales_exactly(double magnitude, int decimals) {
  return decimals < length(kPowersOfTen) && magnitude < 1e8 &&
         static_cast<double>(static_cast<float>(magnitude)) == magnitude;
}

/// The parts of a decimal number in a field.
struct Decimal {
  bool negative = false;
  std::uint64_t digits = 0;     ///< as one integer; stops growing when it has become huge
  std::optional<int> decimals;  ///< digits after the point, when there is a point
};

std::optional<Decimal> scan_decimal(std::string_view field) {
  Decimal number;
  bool begun = false;
  bool has_digit = false;
  for (const char character : field) {
    if (character == ' ') continue;
    if (is_digit(character)) {
      if (number.digits <= UINT_MAX) number.digits = 10 * number.digits + (character - '0');
      if (number.decimals) ++*number.decimals;
      has_digit = true;
    } else if (character == '.' && !number.decimals) {
      number.decimals = 0;
    } else if ((character == '-' || character == '+') && !begun) {
      number.negative = character == '-';
    } else {
      return std::nullopt;
    }
    begun = true;
  }
  if (begun && !has_digit) return std::nullopt;
  return number;
}

/// Nearly every field of a data file is a few digits after some blanks. Those are read without a
/// branch that depends on them; any other field gives nothing.
std::optional<int> plain_digits(std::string_view field) {
  constexpr int kExactDigits = 7;
  if (length(field) > kExactDigits) return std::nullopt;
  int value = 0;
  int strangers = 0;
  for (const char character : field) {
    const int allowed = int{is_digit(character)} | (int{character == ' '} & int{value == 0});
    strangers += 1 - allowed;
    value = 10 * value + (character & 0xF);  // a blank gives 0
  }
  return strangers == 0 ? std::optional(value) : std::nullopt;
}

/// The digits of `field`, as one integer, times ten to `power`, correctly rounded.
std::optional<float> convert_long_number(std::string_view field, long long power) {
  std::string text;
  std::copy_if(field.begin(), field.end(), std::back_inserter(text), is_digit);
  const long long magnitude = length(text) + power;
  text += 'e' + std::to_string(power);
  float value = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc())
    return value;
  return magnitude < 0 ? std::optional(0.0F) : std::nullopt;
}

std::optional<float> read_scaled(std::string_view field, int implied_decimals, int exponent) {
  const auto number = scan_decimal(field);
  if (!number) return std::nullopt;
  if (number->digits == 0) return 0.0F;
  const long long decimals = number->decimals.value_or(implied_decimals) - 1LL * exponent;
  const auto magnitude =
      number->digits <= kExactInFloat && decimals >= 0 && decimals < length(kPowersOfTen)
          ? static_cast<float>(number->digits) / kPowersOfTen[decimals]
          : convert_long_number(field, -decimals);
  if (!magnitude) return std::nullopt;
  return number->negative ? -*magnitude : *magnitude;
}

}  // namespace

bool write_integer(std::span<char> field, long long value, Sign sign) {
  const auto bits = static_cast<std::uint64_t>(value);
  std::uint64_t rest = value < 0 ? 0 - bits : bits;
  std::size_t room = field.size();
  do {
    if (room == 0) return false;
    field[--room] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  if (value < 0 || sign == Sign::always) {
    if (room == 0) return false;
    field[--room] = value < 0 ? '-' : '+';
  }
  while (room > 0) field[--room] = ' ';
  return true;
}

bool write_fixed(std::span<char> field, double value, int decimals, Sign sign) {
  if (!std::isfinite(value)) return false;
  const double magnitude = std::abs(value);
  DigitBuffer buffer;
  char* begin = buffer.data();
  char* end = begin + buffer.size();
  if (scales_exactly(magnitude, decimals)) {
    std::uint64_t scaled = std::llrint(magnitude * static_cast<double>(kPowersOfTen[decimals]));
    const bool negative = value < 0 && scaled != 0;
    begin = end;
    for (int i = 0; i < decimals; ++i, scaled /= 10)
      *--begin = static_cast<char>('0' + scaled % 10);
    *--begin = '.';
    return place(field, {digits_before(begin, scaled), end}, negative, sign);
  }
  end = std::to_chars(begin, end - 1, magnitude, std::chars_format::fixed, decimals).ptr;
  if (decimals == 0) *end++ = '.';
  const std::string_view digits(begin, end);
  const bool is_zero = digits.find_first_not_of("0.") == std::string_view::npos;
  return place(field, digits, value < 0 && !is_zero, sign);
}

bool write_exponent(std::span<char> field, double value, int decimals, Sign sign) {
  if (!std::isfinite(value) || decimals < 1) return false;
  DigitBuffer buffer;
  char* const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(value),
                                  std::chars_format::scientific, decimals - 1)
                        .ptr;
  char* const mark = std::find(buffer.data(), end, 'e');
  const int power = value == 0 ? 0 : read_integer({mark + 1, end}).value_or(0) + 1;

  std::string digits = "0.";
  std::copy_if(buffer.data(), mark, std::back_inserter(digits), is_digit);
  digits += power < 0 ? "E-" : "E+";
  if (std::abs(power) < 10) digits += '0';
  digits += std::to_string(std::abs(power));
  return place(field, digits, value < 0, sign);
}

std::optional<int> read_integer(std::string_view field) {
  if (const auto plain = plain_digits(field)) return plain;
  const auto number = scan_decimal(field);
  if (!number || number->decimals || number->digits > INT_MAX) return std::nullopt;
  const auto magnitude = static_cast<int>(number->digits);
  return number->negative ? -magnitude : magnitude;
}

std::optional<float> read_fixed(std::string_view field, int decimals) {
  if (const auto plain = plain_digits(field); plain && decimals < length(kPowersOfTen)) {
    return static_cast<float>(*plain) / kPowersOfTen[decimals];
  }
  return read_scaled(field, decimals, 0);
}

std::optional<float> read_exponent(std::string_view field, int decimals) {
  const std::size_t mark = field.find_first_of("EeDd");
  if (mark == std::string_view::npos) return read_fixed(field, decimals);
  const std::string_view mantissa = field.substr(0, mark);
  const std::string_view power = field.substr(mark + 1);
  const auto exponent = read_integer(power);
  if (!exponent || std::none_of(mantissa.begin(), mantissa.end(), is_digit) ||
      std::none_of(power.begin(), power.end(), is_digit)) {
    return std::nullopt;
  }
  return read_scaled(mantissa, decimals, *exponent);
}

}  // namespace kez
