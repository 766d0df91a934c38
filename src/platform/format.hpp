#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/format_parser.hpp"

// Format strings lay out every line that the suite reads or writes: "(A,T9,I4,10F6.2)".
//
//   Iw          an integer in w columns
//   Fw.d  Ew.d  a real in w columns with d decimals, without or with an exponent
//   A  Aw       a text in its own length, or in w columns
//   'text'      these characters (output only); a quote inside is doubled
//   nX          skip n columns
//   Tn  TLn     go to column n; go n columns to the left
//   /           go to the next record
//   :           stop here if no items remain
//   SP  S       write a '+' before positive numbers; stop doing so
//   $           leave the last record without its line end
//   r(...)      a group, r times; a count may also stand before I, F, E, A and /
//
// Blanks outside quotes, the case of letters and commas that separate nothing do not matter. Work
// stops at the first I, F, E, A or : for which no item is left. While items remain at the end of
// the format, a new record starts at its last outermost group, or at its beginning.

namespace kez {

/// A parsed format string. A literal is parsed, and so checked, by the compiler.
class Format {
 public:
  consteval Format(const char* literal) : Format(literal, FormatParser(literal).parse().value()) {}

  std::string_view text() const { return text_; }

 private:
  friend class BuiltFormat;
  friend class FormatCursor;
  constexpr Format(std::string_view text, const EditList& list) : text_(text), list_(list) {}

  std::string_view text_;
  EditList list_;
};

/// A format made while the program runs. It goes wherever a `Format` does.
class BuiltFormat {
 public:
  /// For a text that the program put together: a malformed one stops the run.
  explicit BuiltFormat(std::string_view text);

  /// For a text typed by the user or found in a file: nothing when it is malformed.
  static std::optional<BuiltFormat> parse(std::string_view text);

  operator const Format&() const { return format_; }

 private:
  BuiltFormat(std::string_view text, const EditList& list);

  std::shared_ptr<const std::string> text_;
  Format format_;
};

/// Walks the edits of a format with its repeat counts and groups unrolled.
class FormatCursor {
 public:
  explicit FormatCursor(const Format& format) : list_(format.list_) {}

  /// The next edit; null at the end of the format.
  const Edit* next() {
    if (repeats_left_ == 0) return next_distinct();
    --repeats_left_;
    return &list_.edits[index_ - 1];
  }

  /// Passes over further repeats of the latest edit, `most` at most, and returns their number.
  int take_repeats(int most) {
    const int taken = std::min(most, repeats_left_);
    repeats_left_ -= taken;
    return taken;
  }

  /// From the end of the format, goes back for further items; false when none would be taken.
  bool revert() {
    index_ = list_.reversion;
    return list_.reverts_to_data;
  }

 private:
  struct Group {
    int start;
    int passes_left;
  };

  const Edit* next_distinct();

  const EditList& list_;
  int index_ = 0;
  int repeats_left_ = 0;
  int depth_ = 0;
  std::array<Group, EditList::kDeepestGroup> groups_;
};

}  // namespace kez
