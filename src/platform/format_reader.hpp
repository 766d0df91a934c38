#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/format.hpp"

namespace kez {

enum class ReadOutcome {
  done,
  error,  ///< a field does not convert, or the format does not suit the items
  end,    ///< the lines ran out before the items
};

/// Where a read gets its records.
class LineSource {
 public:
  virtual ~LineSource() = default;

  /// The next line without its line end; nothing after the last.
  virtual std::optional<std::string_view> read_line() = 0;
};

/// One line in memory as the only record.
class SingleLine final : public LineSource {
 public:
  explicit SingleLine(std::string_view line) : line_(line) {}

  std::optional<std::string_view> read_line() override { return std::exchange(line_, {}); }

 private:
  std::optional<std::string_view> line_;
};

/// Takes items from records by a format. A short record reads as if padded with blanks; a comma
/// ends a numeric field early. Each `get` returns false, and leaves its item alone, once the read
/// has failed.
class FormatReader {
 public:
  FormatReader(const Format& format, LineSource& source);

  bool get(int& value);
  bool get(float& value);
  bool get(std::span<char> text);

  /// Acts on what follows the last item in the format.
  ReadOutcome finish();

  /// Whether the field of the last item lay wholly within its record, or ended early at a comma.
  bool took_whole_field() const { return whole_field_; }

 private:
  const Edit* next_field();
  void apply(const Edit& edit);
  void next_record();
  std::string_view take(std::size_t width);
  std::string_view take_number(std::size_t width);
  bool refuse();

  FormatCursor cursor_;
  LineSource& source_;
  std::string_view record_;
  std::size_t column_ = 0;
  ReadOutcome outcome_ = ReadOutcome::done;
  bool whole_field_ = true;
};

/// Takes numbers that are separated by blanks, commas or TABs, going on to further lines as needed.
/// Each `get` returns false, and leaves its item alone, once the read has failed.
class ListReader {
 public:
  explicit ListReader(LineSource& source) : source_(source) {}

  bool get(int& value);
  bool get(float& value);
  ReadOutcome finish() const { return outcome_; }

 private:
  std::optional<std::string_view> next_word();
  template <class Number>
  bool store(std::optional<Number> number, Number& value);

  LineSource& source_;
  std::string_view rest_;
  ReadOutcome outcome_ = ReadOutcome::done;
};

/// An item is an int, a float or a `Text`, or a range, pair or tuple of items.
template <class Reader, class Item>
bool read_item(Reader& reader, Item& item) {
  if constexpr (std::same_as<Item, int> || std::same_as<Item, float>) {
    return reader.get(item);
  } else if constexpr (requires { item.characters(); }) {
    return reader.get(item.characters());
  } else if constexpr (requires { std::begin(item); }) {
    for (auto& element : item) {
      if (!read_item(reader, element)) return false;
    }
    return true;
  } else {
    return std::apply([&](auto&... members) { return (read_item(reader, members) && ...); }, item);
  }
}

/// Reads items by a format from the next lines of a file. The rest of the last line is skipped.
template <class... Items>
[[nodiscard]] ReadOutcome read(LineSource& source, const Format& format, Items&&... items) {
  FormatReader reader(format, source);
  static_cast<void>((read_item(reader, items) && ...));
  return reader.finish();
}

/// Reads items by a format from one line in memory.
template <class... Items>
[[nodiscard]] ReadOutcome read(std::string_view line, const Format& format, Items&&... items) {
  SingleLine source(line);
  return read(source, format, items...);
}

/// Reads numbers without a format from the next lines of a file.
template <class... Items>
[[nodiscard]] ReadOutcome read_list(LineSource& source, Items&&... items) {
  ListReader reader(source);
  static_cast<void>((read_item(reader, items) && ...));
  return reader.finish();
}

/// Reads numbers without a format from one line in memory.
template <class... Items>
[[nodiscard]] ReadOutcome read_list(std::string_view line, Items&&... items) {
  SingleLine source(line);
  return read_list(source, items...);
}

}  // namespace kez
