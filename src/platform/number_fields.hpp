#pragma once

#include <optional>
#include <span>
#include <string_view>

// Numbers to and from the characters of one field, without streams or locales.

namespace kez {

enum class Sign { minus_only, always };

// The writers fill the whole field, the number at its right. They return false when the number
// does not fit or is not finite; the field is then the caller's to fill.

bool write_integer(std::span<char> field, long long value, Sign sign);

/// Rounds correctly from the exact binary value, an exact half to even. A value below 1 has a zero
/// before its point when there is room, and one that rounds to zero has no minus sign.
bool write_fixed(std::span<char> field, double value, int decimals, Sign sign);

/// In the form 0.1234E+02, with `decimals` significant digits.
bool write_exponent(std::span<char> field, double value, int decimals, Sign sign);

// The readers ignore blanks, take a blank field as 0, and return nothing for anything else that is
// not a number within the range of its type.

std::optional<int> read_integer(std::string_view field);

/// Digits with a sign and a point. Without a point, the last `decimals` digits are the decimals.
std::optional<float> read_fixed(std::string_view field, int decimals);

/// The same, and an exponent after E or D may follow.
std::optional<float> read_exponent(std::string_view field, int decimals);

}  // namespace kez
