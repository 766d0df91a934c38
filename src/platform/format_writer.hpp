#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "platform/format.hpp"
#include "platform/number_fields.hpp"
#include "platform/years.hpp"

namespace kez {

enum class WriteOutcome {
  done,
  overflow,  ///< a number too wide for its field, or not finite, was written as asterisks
  unsuited,  ///< the format has no field of the right kind for an item
};

/// Lays out items by a format and appends the records to a string, each with its line end.
class FormatWriter {
 public:
  FormatWriter(const Format& format, std::string& records)
      : format_(format), cursor_(format), records_(records), record_start_(records.size()) {}

  /// An item is an integer (for I), a real (for F and E), a character or a text (for A); an
  /// enum, as its letter or number; an optional item, whose field stays blank when it is empty; or
  /// a range, pair or tuple of items.
  /// A span of years is three integers: its first year, its last year and its length.
  template <class Item>
  void put(const Item& item) {
    if constexpr (std::same_as<Item, char>) {
      put_text({&item, 1});
    } else if constexpr (std::is_enum_v<Item>) {
      put(static_cast<std::underlying_type_t<Item>>(item));
    } else if constexpr (std::integral<Item>) {
      put_integer(static_cast<long long>(item));
    } else if constexpr (std::floating_point<Item>) {
      put_real(static_cast<double>(item));
    } else if constexpr (std::convertible_to<const Item&, std::string_view>) {
      put_text(item);
    } else if constexpr (std::same_as<Item, YearSpan>) {
      put(std::array{item.first, item.last, item.years()});
    } else if constexpr (requires { item.has_value(); }) {
      item.has_value() ? put(*item) : put_blank();
    } else if constexpr (std::convertible_to<const Item&, std::span<const int>>) {
      put_integers(item);
    } else if constexpr (requires { std::begin(item); }) {
      for (const auto& element : item) put(element);
    } else {
      std::apply([&](const auto&... members) { (this->put(members), ...); }, item);
    }
  }

  /// Writes what follows the last item, and ends the record.
  WriteOutcome finish();

 private:
  void put_integer(long long value);
  void put_integers(std::span<const int> values);
  void put_real(double value);
  void put_text(std::string_view text);
  void put_blank();

  const Edit* next_field();
  void apply(const Edit& edit);
  std::span<char> claim(std::size_t width);
  void end_record();
  void mark_overflow(std::span<char> field);

  const Format& format_;
  FormatCursor cursor_;
  std::string& records_;
  std::size_t record_start_;
  std::size_t column_ = 0;
  Sign sign_ = Sign::minus_only;
  bool keep_line_ = false;
  WriteOutcome outcome_ = WriteOutcome::done;
};

template <class... Items>
WriteOutcome append_records(std::string& records, const Format& format, const Items&... items) {
  FormatWriter writer(format, records);
  (writer.put(items), ...);
  return writer.finish();
}

/// Stops the run when one of the suite's own formats did not suit its items.
void require_suited(WriteOutcome outcome, const Format& format);

/// One line in memory, without a line end.
template <class... Items>
std::string formatted(const Format& format, const Items&... items) {
  std::string line;
  require_suited(append_records(line, format, items...), format);
  if (line.ends_with('\n')) line.pop_back();
  return line;
}

/// Whether a format, as a rule a typed one, has fields of the right kinds for these items.
template <class... Items>
bool suits(const Format& format, const Items&... items) {
  std::string records;
  return append_records(records, format, items...) != WriteOutcome::unsuited;
}

}  // namespace kez
