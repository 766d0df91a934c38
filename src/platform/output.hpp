#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/format_writer.hpp"
#include "platform/text.hpp"

namespace kez {

/// Somewhere to write lines: the console or a file.
class Output {
 public:
  Output() = default;
  Output(Output&&) = default;
  Output& operator=(Output&&) = default;
  virtual ~Output() = default;

  /// Writes items by a format; see `FormatWriter::put` for what an item may be. A number that is
  /// too wide for its field shows as asterisks.
  template <class... Items>
  void write(const Format& format, const Items&... items) {
    const bool fits = lay_out(format, items...);
    accept(records_);
    if (!fits) note_overflow();
  }

  /// For files that are read back: writes nothing and returns false when a number is too wide.
  template <class... Items>
  [[nodiscard]] bool write_if_fits(const Format& format, const Items&... items) {
    const bool fits = lay_out(format, items...);
    if (fits) accept(records_);
    return fits;
  }

  /// As `write`, with the blanks at the end of each line left out.
  template <class... Items>
  void write_trimmed(const Format& format, const Items&... items) {
    const bool fits = lay_out(format, items...);
    accept(without_trailing_blanks(records_));
    if (!fits) note_overflow();
  }

  /// Writes a text as one record.
  void write_line(std::string_view line = {}) { accept(records_.assign(line) += '\n'); }

 protected:
  /// Takes records, each with its line end unless its format ended in $.
  virtual void accept(std::string_view records) = 0;
  virtual void note_overflow() {}

 private:
  template <class... Items>
  bool lay_out(const Format& format, const Items&... items) {
    records_.clear();
    const WriteOutcome outcome = append_records(records_, format, items...);
    require_suited(outcome, format);
    return outcome == WriteOutcome::done;
  }

  static std::string without_trailing_blanks(std::string_view records) {
    std::string lines;
    while (!records.empty()) {
      const std::size_t end = std::min(records.find('\n'), records.size());
      lines += trimmed(records.substr(0, end));
      if (end < records.size()) lines += '\n';
      records.remove_prefix(std::min(end + 1, records.size()));
    }
    return lines;
  }

  std::string records_;
};

/// Lines held back until all of them are known to fit, so that a file never gets part of a series.
class HeldLines final : public Output {
 public:
  void write_to(Output& file) const {
    for (std::string_view rest = text_; !rest.empty();) {
      const std::size_t end = rest.find('\n');
      file.write_line(rest.substr(0, end));
      rest.remove_prefix(std::min(end + 1, rest.size()));
    }
  }

 private:
  void accept(std::string_view records) override { text_ += records; }

  std::string text_;
};

}  // namespace kez
