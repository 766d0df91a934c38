/*
 * Items are laid out by walking the format's edits: each put asks next_field for the edit that
 * takes it, and next_field first carries out the literals, skips, tabs and record ends on the way.
 * Characters reach the string through claim, which hands out columns of the current record. An
 * unsuited item makes the outcome stick, so later puts write nothing. Finish must come last, since
 * it writes trailing literals and ends the record.
 */
#include "platform/format_writer.hpp"

#include <algorithm>

#include "platform/stop.hpp"
#include "platform/text.hpp"

namespace kez {

using Kind = Edit::Kind;

void FormatWriter::put_integer(long long value) {
  const Edit* edit = next_field();
  if (edit == nullptr || edit->kind != Kind::integer) {
    outcome_ = WriteOutcome::unsuited;
    return;
  }
  const std::span<char> field = claim(edit->width);
  // A failed write may leave digits behind, as 123 in two columns leaves "23", so the whole field
  // is overwritten.
  if (!write_integer(field, value, sign_)) mark_overflow(field);
}

/// Data files are mostly rows of integers, so a repeated field is laid out in one step.
void FormatWriter::put_integers(std::span<const int> values) {
  while (!values.empty()) {
    const Edit* edit = next_field();
    if (edit == nullptr || edit->kind != Kind::integer) {
      outcome_ = WriteOutcome::unsuited;
      return;
    }
    // The limit keeps the cursor from using up fields that have no value: with 5 values left, at
    // most 4 further repeats are asked for.
    const std::size_t count = 1 + cursor_.take_repeats(length(values) - 1);
    const std::size_t width = edit->width;
    const std::span<char> fields = claim(count * width);
    for (std::size_t k = 0; k < count; ++k) {
      const std::span<char> field = fields.subspan(k * width, width);
      if (!write_integer(field, values[k], sign_)) mark_overflow(field);
    }
    values = values.subspan(count);
  }
}

void FormatWriter::put_real(double value) {
  const Edit* edit = next_field();
  if (edit == nullptr || (edit->kind != Kind::fixed && edit->kind != Kind::exponent)) {
    outcome_ = WriteOutcome::unsuited;
    return;
  }
  const std::span<char> field = claim(edit->width);
  const bool fits = edit->kind == Kind::fixed ? write_fixed(field, value, edit->decimals, sign_)
                                              : write_exponent(field, value, edit->decimals, sign_);
  if (!fits) mark_overflow(field);
}

void FormatWriter::put_text(std::string_view text) {
  const Edit* edit = next_field();
  if (edit == nullptr || edit->kind != Kind::text) {
    outcome_ = WriteOutcome::unsuited;
    return;
  }
  if (edit->width > 0) {
    // Text that is too long keeps its first characters and does not count as overflow; short text
    // goes to the right, so "AB" in five columns gets three blanks before it. Width 0 takes the
    // text at its own length.
    text = text.substr(0, edit->width);
    blanc(claim(edit->width - text.size()));
  }
  std::copy(text.begin(), text.end(), claim(text.size()).begin());
}

void FormatWriter::put_blank() {
  if (const Edit* edit = next_field()) {
    blanc(claim(edit->width));
  } else {
    outcome_ = WriteOutcome::unsuited;
  }
}

WriteOutcome FormatWriter::finish() {
  while (const Edit* edit = cursor_.next()) {
    // A colon ends the output here, whereas next_field passes over it because an item is still
    // waiting.
    if (edit->takes_item() || edit->kind == Kind::colon) break;
    apply(*edit);
  }
  if (!keep_line_) end_record();
  return outcome_;
}

/// Acts on the edits before the next one that takes an item; null when there is none.
const Edit* FormatWriter::next_field() {
  while (outcome_ != WriteOutcome::unsuited) {
    if (const Edit* edit = cursor_.next()) {
      if (edit->takes_item()) return edit;
      apply(*edit);
    } else if (cursor_.revert()) {
      // Starting the format again for further items also starts a new record.
      end_record();
    } else {
      break;
    }
  }
  return nullptr;
}

void FormatWriter::apply(const Edit& edit) {
  switch (edit.kind) {
    case Kind::literal: {
      // A repeated literal is laid out at once: nothing can come between its repeats.
      const std::size_t count = 1 + cursor_.take_repeats(edit.repeat);
      const std::span<char> columns = claim(count * edit.width);
      for (std::size_t k = 0; k < count; ++k) {
        std::copy_n(format_.text().begin() + edit.offset, edit.width,
                    columns.begin() + static_cast<std::ptrdiff_t>(k * edit.width));
      }
      break;
    }
    case Kind::skip:
      // Claiming without writing extends the record by blanks, but leaves characters already there
      // after a move to the left. A tab alone adds nothing.
      claim(edit.width);
      break;
    case Kind::tab:
      column_ = edit.width - 1;
      break;
    case Kind::tab_left:
      // Stopping at column 0 keeps the move out of the record before.
      column_ -= std::min<std::size_t>(column_, edit.width);
      break;
    case Kind::new_record:
      end_record();
      break;
    case Kind::plus_on:
      sign_ = Sign::always;
      break;
    case Kind::plus_off:
      sign_ = Sign::minus_only;
      break;
    case Kind::keep_line:
      keep_line_ = true;
      break;
    default:
      break;
  }
}

/// The next `width` columns of the record, which grows by blanks to hold them.
std::span<char> FormatWriter::claim(std::size_t width) {
  const std::size_t start = record_start_ + column_;
  // After a tab past the end, the gap is filled too: with 3 characters present, column_ 9 and
  // width 2 append 8 blanks. Growth may move the string's storage, so a span must be used before
  // the next claim.
  if (records_.size() < start + width) records_.append(start + width - records_.size(), ' ');
  column_ += width;
  return {records_.data() + start, width};
}

void FormatWriter::end_record() {
  records_ += '\n';
  record_start_ = records_.size();
  column_ = 0;
}

void FormatWriter::mark_overflow(std::span<char> field) {
  std::fill(field.begin(), field.end(), '*');
  // This cannot hide an unsuited outcome, because next_field then gives no field to overflow.
  outcome_ = WriteOutcome::overflow;
}

void require_suited(WriteOutcome outcome, const Format& format) {
  if (outcome == WriteOutcome::unsuited) {
    fail(">> Internal error: items do not suit the format " + std::string(format.text()));
  }
}

}  // namespace kez
