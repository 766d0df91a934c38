/*
 * Reads numbers and texts from input lines, either at the columns a format sets or as separated
 * words. In `FormatReader`, each `get` has `next_field` apply the positioning edits up to one that
 * takes an item, and `take` then cuts that field from the record. The first error or the end of
 * input stays in `outcome_`, after which every `get` fails without reading on.
 */
#include "platform/format_reader.hpp"

#include <algorithm>

#include "platform/number_fields.hpp"
#include "platform/text.hpp"

namespace kez {

using Kind = Edit::Kind;

FormatReader::FormatReader(const Format& format, LineSource& source)
    : cursor_(format), source_(source) {
  // The first line is consumed here, even if no item is ever asked for.
  next_record();
}

bool FormatReader::get(int& value) {
  const Edit* edit = next_field();
  if (edit == nullptr || edit->kind != Kind::integer) return refuse();
  const auto number = read_integer(take_number(edit->width));
  if (!number) return refuse();
  value = *number;
  return true;
}

bool FormatReader::get(float& value) {
  const Edit* edit = next_field();
  if (edit == nullptr || (edit->kind != Kind::fixed && edit->kind != Kind::exponent)) {
    return refuse();
  }
  const std::string_view field = take_number(edit->width);
  const auto number = edit->kind == Kind::fixed ? read_fixed(field, edit->decimals)
                                                : read_exponent(field, edit->decimals);
  if (!number) return refuse();
  value = *number;
  return true;
}

bool FormatReader::get(std::span<char> text) {
  const Edit* edit = next_field();
  if (edit == nullptr || edit->kind != Kind::text) return refuse();
  const std::size_t width = edit->width > 0 ? edit->width : text.size();
  const std::size_t kept = std::min(width, text.size());
  // A10 into 4 characters skips 6 columns and keeps the last 4.
  column_ += width - kept;  // a field wider than the text gives its last characters
  const std::string_view field = take(kept);
  blanc(text);
  std::copy(field.begin(), field.end(), text.begin());
  return true;
}

ReadOutcome FormatReader::finish() {
  if (outcome_ != ReadOutcome::done) return outcome_;
  // Edits after the last item still count: each remaining '/' consumes a line, so that whoever
  // reads the source next starts behind it.
  while (const Edit* edit = cursor_.next()) {
    if (edit->takes_item() || edit->kind == Kind::colon) break;
    if (edit->kind == Kind::new_record) source_.read_line();
  }
  return outcome_;
}

/// Acts on the edits before the next one that takes an item; null when there is none.
const Edit* FormatReader::next_field() {
  while (outcome_ == ReadOutcome::done) {
    if (const Edit* edit = cursor_.next()) {
      if (edit->takes_item()) return edit;
      apply(*edit);
    } else if (cursor_.revert()) {
      next_record();
    } else {
      // Nothing from the reversion point on takes an item; going round again would only use up
      // lines.
      break;
    }
  }
  return nullptr;
}

void FormatReader::apply(const Edit& edit) {
  switch (edit.kind) {
    case Kind::skip:
      column_ += edit.width;
      break;
    case Kind::tab:
      // Columns count from 1 in a format and from 0 here, so T1 gives 0.
      column_ = edit.width - 1;
      break;
    case Kind::tab_left:
      // `column_` is unsigned: TL5 at column 3 has to stop at 0 instead of wrapping round.
      column_ -= std::min<std::size_t>(column_, edit.width);
      break;
    case Kind::new_record:
      next_record();
      break;
    case Kind::literal:
      refuse();
      break;
    default:
      break;
  }
}

void FormatReader::next_record() {
  const auto line = source_.read_line();
  if (!line) outcome_ = ReadOutcome::end;
  record_ = line.value_or("");
  column_ = 0;
}

std::string_view FormatReader::take(std::size_t width) {
  // `substr` throws when it starts past the end, hence the clamp. With 6 characters and `column_`
  // at 4, a width of 4 yields 2 characters, moves to 8 and clears `whole_field_`.
  const std::string_view field = record_.substr(std::min(column_, record_.size()), width);
  column_ += width;
  whole_field_ = column_ <= record_.size();
  return field;
}

std::string_view FormatReader::take_number(std::size_t width) {
  const std::string_view field = take(width);
  const auto* const comma = std::find(field.begin(), field.end(), ',');
  if (comma == field.end()) return field;
  // A comma ends a number early, and reading resumes just after it. In "12,7" under I8 the column
  // goes back from 8 to 3, so the next field starts at the 7.
  column_ -= width - (comma - field.begin() + 1);
  whole_field_ = true;
  return {field.begin(), comma};
}

bool FormatReader::refuse() {
  // An end of input already noted is not turned into an error.
  if (outcome_ == ReadOutcome::done) outcome_ = ReadOutcome::error;
  return false;
}

bool ListReader::get(int& value) {
  const auto word = next_word();
  return word && store(read_integer(*word), value);
}

bool ListReader::get(float& value) {
  const auto word = next_word();
  return word && store(read_exponent(*word, 0), value);
}

// Leaves `value` untouched when the word is no number.
template <class Number>
bool ListReader::store(std::optional<Number> number, Number& value) {
  if (number) {
    value = *number;
  } else {
    outcome_ = ReadOutcome::error;
  }
  return number.has_value();
}

std::optional<std::string_view> ListReader::next_word() {
  // A run of separators counts as one, so "1,,2" holds two words and no empty one between them.
  const auto separates = [](char c) { return c == ' ' || c == ',' || c == '\t'; };
  while (outcome_ == ReadOutcome::done) {
    const auto* const begin = std::find_if_not(rest_.begin(), rest_.end(), separates);
    const auto* const end = std::find_if(begin, rest_.end(), separates);
    if (begin != end) {
      rest_ = {end, rest_.end()};
      return std::string_view(begin, end);
    }
    // The line is used up, so the search goes on in the next; items may spread over several lines,
    // and blank ones are passed over.
    const auto line = source_.read_line();
    if (!line) outcome_ = ReadOutcome::end;
    rest_ = line.value_or("");
  }
  return std::nullopt;
}

}  // namespace kez
