#include <algorithm>

#include "files/coded_values.hpp"
#include "files/compact.hpp"
#include "files/file_slots.hpp"
#include "files/series_reader.hpp"
#include "files/spreadsheet.hpp"
#include "platform/numbers.hpp"
#include "platform/stop.hpp"
#include "shell/prompts.hpp"
#include "utility/conversion/manipulations.hpp"
#include "utility/conversion/months.hpp"
#include "utility/conversion/options.hpp"
#include "utility/conversion/writers.hpp"
#include "utility/programs.hpp"
#include "utility/title_line.hpp"

namespace kez {
namespace conversion {
namespace {

constexpr int kInputSlot = 1;

/// Puts "**" where the readers look for numbers, so that none takes the title for data.
void mark_as_text(Text<80>& title) {
  for (int number = 71; number >= 9; --number) {
    if (column(title, number) == ' ') {
      title.put(number, "**");
      return;
    }
  }
}

/// Asks for the title of the new file, and writes it if there is one. A title that the reader of
/// the new file's format would take for data begins with '*', and gets "**" too if it still would.
void entitle(Run& run, Target target, const Options& options, TextFile& input, DataFile& file) {
  Console& console = run.console;
  const Text<80> first_line = input.read_line().value_or("");
  input.rewind();
  console.write("(/' First line of original file:'/T2,A)", first_line);

  std::string text = first_line.str();
  bool typed = false;
  if (!ask_default_no(console, "Copy as title on new file?  Y/<N>")) {
    console.write("(/T50,'<CR> no title')");
    text = geta(console, "$TITLE FOR NEW FILE");
    if (is_blank(columns(text, 1, 2))) return;
    typed = true;
  }
  const auto title_of = [&](std::string_view line, bool marked) {
    Text<80> title = title_line(line);
    if (marked) mark_as_text(title);
    if (options.QT) title.put(kStampColumn, run.header.QSTAMP);
    return title;
  };
  const auto is_data = [&](const Text<80>& title) {
    return reads_as_data(target, to_largo(title));
  };
  const bool marked = typed && !options.QT;
  Text<80> title = title_of(text, marked);
  if (is_data(title)) {
    text.insert(0, 1, '*');
    title = title_of(text, marked);
    if (is_data(title)) title = title_of(text, true);
    file.warn_once("The title line begins with '*', so that it is not read as data");
  }
  file.write_line(to_largo(title));
}

enum class Choice : char { take = 'Y', pass_over = 'N', all_the_rest = 'A', quit = 'Q' };

Choice ask_to_include(Console& console) {
  return ask_choice(console, "Include in new file?  <Y> / N / All the rest / Quit",
                    {Choice::pass_over, Choice::all_the_rest, Choice::quit}, Choice::take);
}

/// The file of the series that option 15 wrote last. It stays open while the series that follow
/// share its name, so that it takes the place of an old file only when its last part is written.
class OwnFile {
 public:
  OwnFile(Run& run, const Options& options) : run_(run), options_(options) {}

  /// Completes the file unless `next` continues it.
  void close_unless_continued_by(const Series& next) {
    if (file_ != nullptr && own_file_name(next, options_.QXT) != name_) close();
  }

  /// Writes a series to the file of its name; a series that shares its name follows it there. A
  /// series that does not fit leaves no part of itself behind; one that is written stays at a stop,
  /// unless its file was to replace another.
  void write(const Series& series, Target target) {
    if (file_ == nullptr) {
      name_ = own_file_name(series, options_.QXT);
      file_ = &run_.files.arch(kOutputSlot, NamedFile{name_});
      file_->at_stop = AtStop::removed;
    }
    write_series(run_.console, series, target, options_, *file_);
    file_->at_stop = AtStop::kept;
  }

  void close() {
    if (file_ != nullptr) file_->close();
    file_ = nullptr;
  }

 private:
  Run& run_;
  const Options& options_;
  DataFile* file_ = nullptr;  ///< open, or null
  std::string name_;          ///< as the series' identifier gives it
};

/// The series whose thousandths the hundredths of a Measurement file round away. A series whose
/// values are whole hundredths loses nothing, and is not counted.
class RoundedThousandths {
 public:
  explicit RoundedThousandths(Target target) : watched_(target == Target::hundredths) {}

  void note(const Series& series) {
    if (!watched_) return;
    // The codes are whole numbers, and lose nothing either.
    const auto loses_thousandths = [](float value) { return nint(value * 1000) % 10 != 0; };
    if (std::ranges::any_of(series.values, loses_thousandths)) ++series_;
  }

  void say(const DataFile& file) const {
    if (series_ == 0) return;
    file.warn_once("The thousandths of " + std::to_string(series_) +
                   " series were rounded to hundredths");
  }

 private:
  bool watched_;
  int series_ = 0;
};

/// Takes the series of `input` through the options to their files. Returns how many got there.
int convert_series(Run& run, Target target, const Options& options, DataFile& input,
                   DataFile& new_file) {
  constexpr Format kNotIncluded = "(51X,'Series not included')";
  Console& console = run.console;
  const Manipulations manipulations(console, options, target);
  Choice choice = options.QSL == Taken::all ? Choice::all_the_rest : Choice::take;
  int series_read = 0;
  int series_written = 0;
  // A Compact file holds every absent-ring code as one; the other targets keep each as it is.
  AbsentRingCodes absent =
      target == Target::compact ? AbsentRingCodes(nint(kCompactAbsentRing)) : AbsentRingCodes();
  RoundedThousandths rounded(target);
  OwnFile own_file(run, options);
  while (auto series = datol(input)) {
    own_file.close_unless_continued_by(*series);
    console.write("(I8,' Span',3I6,' years  ',A)", ++series_read, manipulations.span_of(*series),
                  Text<20>(series->title));
    if (!manipulations.cut_and_test(*series)) {
      console.write(kNotIncluded);
      continue;
    }
    if (choice != Choice::all_the_rest) choice = ask_to_include(console);
    if (choice == Choice::quit) break;
    if (choice == Choice::pass_over) continue;
    give_absent_ring_codes(*series);
    if (!manipulations.transform(*series)) {
      console.write(kNotIncluded);
      continue;
    }
    absent.note(*series);
    rounded.note(*series);
    if (options.QDF) {
      own_file.write(*series, target);
    } else {
      write_series(console, *series, target, options, new_file);
      new_file.at_stop = AtStop::kept;  // a stop keeps the series taken
    }
    ++series_written;
    if (target == Target::user) break;
  }
  if (series_read == 0) fail(kNoSeries);
  own_file.close();
  absent.say(input);
  rounded.say(input);
  return series_written;
}

}  // namespace
}  // namespace conversion

void kezfmt(Run& run) {
  using namespace conversion;
  Console& console = run.console;
  DataFile& input = run.files.arch(kInputSlot, ExistingData{"ORIGINAL to be reformatted"});
  DataFile& new_file = run.files.arch(kOutputSlot, NewFile{"NEW reformatted"});
  new_file.at_stop = AtStop::removed;  // until a series reaches it; W's table, until it is complete

  const Target target = ask_target(console);
  if (target == Target::split_months) {
    new_file.discard();
    tramet(run, input);
    return;
  }
  if (target == Target::from_spreadsheet) {
    datrs(input, new_file);
    return;
  }

  Options options = ask_options(console, target, run.header.QSTAMP);
  if (!options.QDF) entitle(run, target, options, input, new_file);
  if (target == Target::join_months) {
    join_months(console, input, new_file);
    return;
  }
  if (target == Target::value_year) options.decimals = ask_decimals(console);
  if (options.QDF) new_file.discard();

  const int written = convert_series(run, target, options, input, new_file);
  if (target == Target::user && written > 0) return;
  summarize(console, options, run.header.QSTAMP);
  console.write("(/' New file ',A,I8,' series')",
                Text<40>(options.QDF ? "" : new_file.shown_name()), written);
}

}  // namespace kez
