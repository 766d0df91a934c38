/*
 * Makes changed copies of text by character arithmetic, without regard to the locale; the caller's
 * text stays as it was.
 */
#include "platform/text.hpp"

namespace kez {
namespace {

std::string with_alphabet_moved(std::string_view text, char from, char to) {
  std::string result(text);
  for (char& character : result) {
    // From 'a' to 'A', 'c' gives 2 and becomes 'C'; a blank gives -65 and stays.
    const int letter = character - from;
    if (letter >= 0 && letter < 26) character = static_cast<char>(to + letter);
  }
  return result;
}

}  // namespace

std::string caps(std::string_view text) {
  return with_alphabet_moved(text, 'a', 'A');
}

std::string capn(std::string_view text) {
  return with_alphabet_moved(text, 'A', 'a');
}

std::string qfill(std::string_view text) {
  std::string result(text);
  std::erase_if(result, [](char character) { return character == ' ' || character == '\0'; });
  return result;
}

}  // namespace kez
