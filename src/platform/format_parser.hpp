#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

// The parser of format strings. It stands in a header so that the compiler can run it on the
// suite's own formats. Everyone else wants platform/format.hpp.

namespace kez {

/// One item of a format string.
struct Edit {
  enum class Kind : std::uint8_t {
    integer,     // Iw
    fixed,       // Fw.d
    exponent,    // Ew.d
    text,        // A, Aw
    literal,     // 'text'
    skip,        // nX
    tab,         // Tn
    tab_left,    // TLn
    new_record,  // /
    colon,       // :
    plus_on,     // SP
    plus_off,    // S
    keep_line,   // $
    open,        // r(
    close,       // )
  };

  Kind kind = Kind::integer;
  std::uint8_t decimals = 0;
  std::uint16_t repeat = 0;
  std::uint16_t width = 0;   ///< columns; the n of X, T and TL; 0 for a plain A
  std::uint16_t offset = 0;  ///< where a literal stands in the format string

  constexpr bool takes_item() const { return kind <= Kind::text; }
};

/// The items between the outer parentheses of a format string.
struct EditList {
  static constexpr int kCapacity = 80;
  static constexpr int kDeepestGroup = 16;

  std::array<Edit, kCapacity> edits{};
  int size = 0;
  int reversion = 0;             ///< where the format is taken up again while items remain
  bool reverts_to_data = false;  ///< whether anything from there on takes an item
};

class FormatParser {
 public:
  constexpr explicit FormatParser(std::string_view text) : text_(text) {}

  /// Nothing when the format is malformed, or too extravagant for any real file.
  constexpr std::optional<EditList> parse() {
    if (text_.size() > kLargestNumber || !accept('(') || !parse_group(0, 1) || peek() != kEnd) {
      return std::nullopt;
    }
    for (int i = list_.reversion; i < list_.size; ++i) {
      list_.reverts_to_data |= list_.edits[i].takes_item();
    }
    return list_;
  }

 private:
  using Kind = Edit::Kind;
  static constexpr int kEnd = -1;
  static constexpr int kAbsent = -1;
  static constexpr int kLargestNumber = 32767;
  static constexpr int kMostDecimals = 99;
  static constexpr std::int64_t kMostColumns = 100'000;  ///< in one pass through the format

  /// The next character that is not a blank, as a capital.
  constexpr int peek() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    if (at_ == text_.size()) return kEnd;
    const int character = static_cast<unsigned char>(text_[at_]);
    return character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character;
  }

  constexpr bool accept(char wanted) {
    if (peek() != wanted) return false;
    ++at_;
    return true;
  }

  constexpr int number() {
    int value = kAbsent;
    for (; peek() >= '0' && peek() <= '9'; ++at_) {
      if (value == kAbsent) value = 0;
      if (value <= kLargestNumber) value = 10 * value + (peek() - '0');
    }
    return value;
  }

  /// Parses up to and including the parenthesis that closes a group which runs `passes` times.
  constexpr bool parse_group(int depth, std::int64_t passes) {
    while (!accept(')')) {
      if (accept(',')) continue;
      const int count = number();
      if (count == 0 || count > kLargestNumber) return false;
      const int repeat = count == kAbsent ? 1 : count;
      passes_ = passes;
      if (!accept('(')) {
        if (!parse_repeatable(repeat) && (count != kAbsent || !parse_control())) return false;
        continue;
      }
      if (depth == 0) list_.reversion = list_.size;
      if (depth == EditList::kDeepestGroup || !add(Kind::open, repeat) ||
          !parse_group(depth + 1, passes * repeat) || !add(Kind::close, 1)) {
        return false;
      }
      repeat_lone_literal();
    }
    return !malformed_;
  }

  /// A group of one literal, as in 131('='), becomes the literal repeated: the same edits one after
  /// another, which a writer can lay out in one step. A literal that is repeated already, as the
  /// inner group of 2(3('-')) has become, is repeated as often as both counts say.
  constexpr void repeat_lone_literal() {
    const int open = list_.size - 3;
    if (open < 0 || list_.edits[open].kind != Kind::open ||
        list_.edits[open + 1].kind != Kind::literal) {
      return;
    }
    const int repeat = list_.edits[open].repeat * list_.edits[open + 1].repeat;
    if (repeat > std::numeric_limits<std::uint16_t>::max()) return;
    list_.edits[open] = list_.edits[open + 1];
    list_.edits[open].repeat = static_cast<std::uint16_t>(repeat);
    list_.size -= 2;
  }

  constexpr bool parse_repeatable(int repeat) {
    if (accept('I')) return add_sized(Kind::integer, repeat, number());
    if (accept('F')) return add_real(Kind::fixed, repeat);
    if (accept('E')) return add_real(Kind::exponent, repeat);
    if (accept('X')) return add_sized(Kind::skip, 1, repeat);
    if (accept('/')) return add(Kind::new_record, repeat);
    if (!accept('A')) return false;
    const int width = number();
    return width == kAbsent ? add(Kind::text, repeat) : add_sized(Kind::text, repeat, width);
  }

  constexpr bool parse_control() {
    if (accept('\'')) return parse_literal();
    if (accept(':')) return add(Kind::colon, 1);
    if (accept('$')) return add(Kind::keep_line, 1);
    if (accept('S')) return add(accept('P') ? Kind::plus_on : Kind::plus_off, 1);
    if (!accept('T')) return false;
    const Kind kind = accept('L') ? Kind::tab_left : Kind::tab;
    return add_sized(kind, 1, number());
  }

  /// A doubled quote stands for one: it ends a literal with a quote and starts the next.
  constexpr bool parse_literal() {
    for (bool doubled = true; doubled;) {
      const std::size_t end = text_.find('\'', at_);
      if (end == std::string_view::npos) return false;
      doubled = text_.substr(end).starts_with("''");
      const std::size_t after = doubled ? end + 1 : end;
      if (!add(Kind::literal, 1, static_cast<int>(after - at_))) return false;
      list_.edits[list_.size - 1].offset = static_cast<std::uint16_t>(at_);
      at_ = after + 1;
    }
    return true;
  }

  constexpr bool add_real(Kind kind, int repeat) {
    const int width = number();
    const int decimals = accept('.') ? number() : kAbsent;
    if (!require(decimals >= 0 && decimals <= kMostDecimals)) return false;
    if (!add_sized(kind, repeat, width)) return false;
    list_.edits[list_.size - 1].decimals = static_cast<std::uint8_t>(decimals);
    return true;
  }

  constexpr bool add_sized(Kind kind, int repeat, int width) {
    return require(width >= 1 && width <= kLargestNumber) && add(kind, repeat, width);
  }

  constexpr bool add(Kind kind, int repeat, int width = 0) {
    columns_ += passes_ * repeat * (width > 0 ? width : 1);
    // A group of one literal that became one edit still counts as three: the same formats fit.
    if (!require(edits_parsed_++ < EditList::kCapacity && columns_ <= kMostColumns)) return false;
    list_.edits[list_.size++] = {.kind = kind,
                                 .repeat = static_cast<std::uint16_t>(repeat),
                                 .width = static_cast<std::uint16_t>(width)};
    return true;
  }

  constexpr bool require(bool condition) {
    malformed_ |= !condition;
    return condition;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  EditList list_;
  std::int64_t passes_ = 1;
  std::int64_t columns_ = 0;
  int edits_parsed_ = 0;
  bool malformed_ = false;
};

}  // namespace kez
