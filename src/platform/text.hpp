#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/numbers.hpp"

// Columns are counted from 1 here, as on the printed page.

namespace kez {

/// `text` without its trailing blanks and NULs; empty when it holds nothing else.
constexpr std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
  return text;
}

constexpr bool is_blank(std::string_view text) {
  return trimmed(text).empty();
}

/// The column of the last character that is neither blank nor NUL; 1 when there is none.
constexpr int largo(std::string_view text) {
  return std::max(1, length(trimmed(text)));
}

/// `text` up to its `largo`: like `trimmed`, but a blank text keeps one blank.
constexpr std::string_view to_largo(std::string_view text) {
  return is_blank(text) ? " " : trimmed(text);
}

/// What `text` has of the columns `first` to `last`.
constexpr std::string_view columns(std::string_view text, int first, int last) {
  first = std::max(first, 1);
  if (first > length(text) || last < first) return {};
  return text.substr(first - 1, last - first + 1);
}

/// The character in a column; blank outside the text.
constexpr char column(std::string_view text, int number) {
  return number >= 1 && number <= length(text) ? text[number - 1] : ' ';
}

constexpr bool is_one_of(char character, std::string_view characters) {
  return characters.find(character) != std::string_view::npos;
}

/// Sets every character to blank.
constexpr void blanc(std::span<char> text) {
  std::fill(text.begin(), text.end(), ' ');
}

/// `text` with a to z as capitals; every other character stays.
std::string caps(std::string_view text);

/// `text` with A to Z as small letters; every other character stays.
std::string capn(std::string_view text);

/// `text` with all blanks and NULs squeezed out.
std::string qfill(std::string_view text);

/// Text of exactly N characters, for wherever the length shows in the output. What is assigned is
/// cut or padded with blanks, and comparison ignores trailing blanks.
template <int N>
class Text {
 public:
  constexpr Text() { blanc(characters_); }
  constexpr Text(std::string_view text) : Text() { put(1, text); }
  constexpr Text(const char* text) : Text(std::string_view(text)) {}
  Text(const std::string& text) : Text(std::string_view(text)) {}
  template <int M>
  constexpr Text(const Text<M>& text) : Text(text.view()) {}

  constexpr std::string_view view() const { return {characters_.data(), N}; }
  constexpr operator std::string_view() const { return view(); }
  std::string str() const { return std::string(view()); }
  constexpr std::span<char> characters() { return characters_; }

  /// Writes over the text from a column on. What falls outside it, on either side, is dropped.
  constexpr void put(int first_column, std::string_view text) {
    if (first_column > N || first_column <= -length(text)) return;
    const std::string_view inside = columns(text, 2 - first_column, N + 1 - first_column);
    std::copy(inside.begin(), inside.end(), characters_.begin() + (std::max(first_column, 1) - 1));
  }
  constexpr void put(int number, char character) {
    if (number >= 1 && number <= N) characters_[number - 1] = character;
  }

  /// Sets the columns `first` to `last`, as far as the text has them.
  constexpr void fill(int first, int last, char character) {
    for (int at = std::max(first, 1); at <= std::min(last, N); ++at) put(at, character);
  }

  constexpr bool operator==(std::string_view other) const {
    return trimmed(view()) == trimmed(other);
  }
  constexpr bool operator==(const char* other) const { return *this == std::string_view(other); }
  constexpr bool operator==(const Text& other) const = default;

 private:
  std::array<char, N> characters_{};
};

}  // namespace kez
