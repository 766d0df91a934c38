// EDT: copies a file of ring measurements, and lets the user repair each series on the way.

#include "files/coded_values.hpp"
#include "files/compact.hpp"
#include "files/series_reader.hpp"
#include "platform/numbers.hpp"
#include "platform/stop.hpp"
#include "ringwidth/programs.hpp"
#include "ringwidth/repaired_file.hpp"
#include "shell/prompts.hpp"

namespace kez {
namespace {

/// Shows at most fifty years of a series around a year, ten to a row.
void trdisp(Console& console, const Series& series, int year) {
  const auto [first, last] = series.span();
  const int centre = std::min(std::max(year, first + 18), last - 18);
  const int end = std::min(last, std::max(first, centre - 25) + 49);
  for (int start = std::max(first, end - 49); start <= end; start += 10) {
    const YearSpan row = {start, std::min(start + 9, end)};
    console.write("(/10I8)", each_year(row));
    console.write_line(Text<80>(formatted("(10F8.2)", series.within(row))));
  }
}

/// Offers the top lines of the original until one is declined. The first with room is stamped.
void copy_header_lines(Run& run, DataFile& original, Output& edited) {
  bool stamped = false;
  while (const auto text = original.read_line()) {
    Text<80> line = *text;
    run.console.write("(/' Line from original file:'/T2,A)", line);
    if (!ask_default_no(run.console, "Copy as title or header on new file?  Y/<N>")) break;
    if (!stamped && largo(line) < kStampColumn) {
      line.put(kStampColumn, run.header.QSTAMP);
      stamped = true;
    }
    edited.write_line(to_largo(line));
  }
  original.rewind();
}

/// The commands that change or show one series. Each asks its own questions.
class Repairs {
 public:
  /// `held` are the years that the new file can hold.
  Repairs(Console& console, Series& series, YearSpan held)
      : console_(console), series_(series), held_(held) {}

  void carry_out(char command) {
    switch (command) {
      case 'F':
        return redate("Correct date of FIRST year", 0);
      case 'U':
        return redate("Correct date of LAST year", series_.years() - 1);
      case 'P':
        return trdisp(console_, series_, geti(console_, "Around what year?"));
      case 'I':
        return insert();
      case 'E':
        return eliminate();
      case 'R':
        return replace();
      case '(':
        return cut_beginning();
      case ')':
        return cut_end();
      case 'N':
        return rename();
      default:
        return bell(console_);
    }
  }

 private:
  void warn() {
    console_.write("(' >>> WARNING!  No change was made')");
    bell(console_);
  }

  /// Nothing, after the warning, for a year that is not among the allowed ones.
  std::optional<int> ask_year(std::string_view prompt, YearSpan allowed) {
    const int year = geti(console_, prompt);
    if (allowed.contains(year)) return year;
    warn();
    return std::nullopt;
  }

  /// 9.99 would be the end marker of the Measurement format.
  float ask_value(std::string_view prompt) {
    const float value = getr(console_, prompt);
    return nint(100 * value) == 999 ? 10 : value;
  }

  /// A typed value is an absent-ring code where a value read from the file would be one: below
  /// -512 in a series that holds its codes as values. A Measurement field gets its code later.
  void note_typed(int position) {
    const bool is_code =
        series_.units_per_millimetre == 0 && is_absent_ring_code(series_.values[position]);
    if (series_.absent_rings.empty() && !is_code) return;
    series_.absent_rings.resize(series_.values.size());
    series_.absent_rings[position] = is_code;
  }

  void redate(std::string_view prompt, int position) {
    const YearSpan possible = {held_.first + position, held_.last + 1 - series_.years() + position};
    if (const auto year = ask_year(prompt, possible)) series_.first_year = *year - position;
  }

  void insert() {
    const auto year = ask_year("Date of value BEFORE which to insert",
                               {series_.first_year, series_.last_year() + 1});
    if (!year) return;
    const float value = ask_value("Value to insert");
    const Series before = series_;
    const int position = *year - series_.first_year;
    series_.values.insert(series_.values.begin() + position, value);
    if (!series_.absent_rings.empty()) {
      series_.absent_rings.insert(series_.absent_rings.begin() + position, false);
    }
    note_typed(position);
    if (ask_letter(console_, "Move:  < early portion BACK;  > late portion FORWARD") == '<') {
      --series_.first_year;
    }
    // Only an insertion that takes a series beyond the new file's years is refused. A series that
    // lay beyond them already is left to the writer, which says so when the series is copied.
    if (held_.covers(before.span()) && !held_.covers(series_.span())) {
      series_ = before;
      warn();
    }
  }

  void eliminate() {
    const auto year = ask_year("Present date of value to ELIMINATE", series_.span());
    if (!year) return;
    if (series_.years() == 1) return warn();
    const int position = *year - series_.first_year;
    series_.values.erase(series_.values.begin() + position);
    if (!series_.absent_rings.empty()) {
      series_.absent_rings.erase(series_.absent_rings.begin() + position);
    }
    if (ask_letter(console_, "Move:  > early portion FORWARD;  < late portion BACK") == '>') {
      ++series_.first_year;
    }
  }

  void replace() {
    const auto year = ask_year("Date of value to REPLACE", series_.span());
    if (!year) return;
    series_.at(*year) = ask_value("New VALUE");
    note_typed(*year - series_.first_year);
  }

  void cut_beginning() {
    const auto year = ask_year("FIRST year to keep", series_.span());
    if (year) series_ = series_.part({*year, series_.last_year()});
  }

  void cut_end() {
    const auto year = ask_year("LAST year to keep", series_.span());
    if (year) series_ = series_.part({series_.first_year, *year});
  }

  void rename() {
    console_.write("(/' Present identification_: ',A)", series_.identifier());
    std::string name = geta(console_, "$New identification    _", 8);
    if (is_one_of(column(name, 1), " =")) return;
    std::ranges::replace(name, '\t', ' ');
    series_.title = trimmed(name);
  }

  Console& console_;
  Series& series_;
  YearSpan held_;
};

/// Takes the series of the original one by one to the new file.
class Editor {
 public:
  Editor(DataFile& edited, DataFormat format)
      : console_(edited.console()), edited_(edited), format_(format) {}

  int written() const { return written_; }

  /// Says how many absent-ring codes of Measurement fields went into a Compact file as its code.
  void say_codes() const { codes_.say(edited_); }

  /// Deals with the next series. False when the user exits.
  bool edit(const Series& original) {
    ++sequence_;
    Series series = original;
    while (true) {
      console_.write("(' No',I4,2X,A,' Interval',3I6,' years')", sequence_, series.identifier(),
                     series.span());
      if (copies_unasked()) break;
      const char command = ask_command();
      standing_ = command == 'T'   ? Standing::take_remaining
                  : command == 'S' ? Standing::copy_until
                                   : Standing::none;
      if (is_one_of(command, "CT")) break;
      if (command == 'X') return false;
      if (command == 'O') {
        if (ask_letter(console_, "Series NOT COPIED, OK?  <Y>/N") != 'N') return true;
      } else {
        carry_out(command, series, original);
      }
    }
    copy(series);
    return true;
  }

 private:
  /// What the last command asked to be done with the series to come, without a question.
  enum class Standing { none, take_remaining, copy_until };

  bool copies_unasked() const {
    return standing_ == Standing::take_remaining ||
           (standing_ == Standing::copy_until && sequence_ < copy_until_);
  }

  char ask_command() {
    console_.write(
        "(/' C: COPY as is',T28,'F: new FIRST year',T54,'U: new LAST year'"
        "/' I: INSERT value',T28,'E: ELIMINATE value',T54,'R: REPLACE value'"
        "/' (: Cut from BEGINNING',T28,'): Cut from END',T54,'P: DISPLAY data'"
        "/' T: Take remaining series',T28,'O: OMIT series',T54,'N: New identification'"
        "/' X: Exit program',T28,'Q: Re-edit series',T54,'K: COPY and re-edit')");
    return ask_letter(console_, "S: Copy all until ..      Select");
  }

  void carry_out(char command, Series& series, const Series& original) {
    if (command == 'S') {
      copy_until_ = geti(console_, "Copy series until what sequence number");
    } else if (command == 'K') {
      copy(series);
      console_.write("(/' Original series may now be re-edited')");
      series = original;
    } else if (command == 'Q') {
      console_.write("(/' Series restored to original')");
      series = original;
    } else {
      Repairs(console_, series, years_held(format_)).carry_out(command);
    }
  }

  void copy(Series series) {
    console_.write("(/' No',I4,2X,A,' Interval',3I6,' years, COPIED'/1X,80('-'))", ++written_,
                   series.identifier(), series.span());
    if (format_ == DataFormat::compact) {
      give_absent_ring_codes(series);  // Compact holds the code of an absent ring, not a width
      codes_.note(series);
    }
    write_measurements(series, format_, edited_);
  }

  Console& console_;
  DataFile& edited_;
  DataFormat format_;
  AbsentRingCodes codes_{nint(kCompactAbsentRing)};
  int sequence_ = 0;
  int written_ = 0;
  int copy_until_ = 0;
  Standing standing_ = Standing::none;
};

}  // namespace

void kezedt(Run& run) {
  Console& console = run.console;
  console.write(
      "(/' You may edit a time series, inserting, changing or deleting'"
      "/' values, truncating at the beginning and/or end, and shifting the dating'"
      "/' forward or back.  A new file is made, and time series may be copied intact,'"
      "/' edited and copied, or omitted in the new file.')");
  DataFile& original = run.files.arch(1, ExistingData{"MEASUREMENTS TO EDIT"});
  DataFile& edited = run.files.arch(2, NewFile{"CORRECTED MEASUREMENTS"});
  console.write("(/' <C> Compact;  M: Measurements')");
  Editor editor(edited, ask_measurement_format(console, "FORMAT for edited file"));
  copy_header_lines(run, original, edited);

  bool has_series = false;
  while (auto series = datol(original)) {
    has_series = true;
    series->counts.clear();
    if (editor.edit(*series)) continue;
    editor.say_codes();
    console.write("(/I6,' series, file ',A/)", editor.written(), edited.shown_name());
    return;
  }
  if (!has_series) {
    edited.at_stop = AtStop::removed;  // it holds no more than the header lines
    fail(kNoSeries);
  }
  editor.say_codes();
  console.write("(/I6,' edited series in ',A/)", editor.written(), edited.shown_name());
}

}  // namespace kez
