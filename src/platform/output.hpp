#pragma once

#include <string>
#include <string_view>

#include "platform/format_writer.hpp"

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

  std::string records_;
};

}  // namespace kez
