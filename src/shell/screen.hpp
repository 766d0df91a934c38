#pragma once

#include <string_view>

#include "platform/console.hpp"

namespace kez {

/// Writes one line of an 80-column screen, centred unless a letter in the two-character `mode`
/// says otherwise:
///
///   L, R  at the left or the right      Z  a rule made of the text, repeated
///   D     with its letters spaced out   B  on a cleared screen
///   |     as first or second character, an empty line before or after
///
/// With a blank text, `mode` names a setting of the terminal: CP normal and CN reversed screen, I0
/// normal and I1 bold intensity.
void panta(Console& console, std::string_view text, std::string_view mode);

/// The switch for the intensity of the screen.
class Brightness {
 public:
  /// Turns the screen bold at the first call, normal at the second, and so on.
  void kezzzz(Console& console);

 private:
  std::string_view setting_ = "I1";
};

}  // namespace kez
