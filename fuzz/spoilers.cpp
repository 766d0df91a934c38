/*
 * Turns a working dialogue into a faulty one, steered by a single random generator. spoiled owns a
 * copy of the scenario, and the Spoiler changes its answers and files in place through references.
 * One to three faults go into answers or into files that answers name, and further answers are
 * appended at the end. The order of the draws decides what a seed gives, so an added draw changes
 * the outcome of existing seeds.
 */
#include "spoilers.hpp"

#include <algorithm>
#include <array>
#include <iterator>
#include <random>

#include "platform/format_writer.hpp"
#include "platform/number_fields.hpp"
#include "platform/text.hpp"

namespace kez::fuzz {
namespace {

constexpr std::array kBadNumbers = {
    "",      "0",     "1",      "2",     "3",    "-1",         "-2",          "-5",   "12",
    "13",    "100",   "4097",   "99999", "-999", "2147483647", "-2147483647", "1E38", "-1E38",
    "1E-38", "0.999", "-99999", "1901",  "2020", "2021",       "1000000000",  "1780", "-9999"};
constexpr std::array kBadWords = {"",  "Y",   "N",      "A",    "S",    "R",    "Q",
                                  "C", "M",   "I",      "T",    "V",    "X",    "-",
                                  "=", "abc", "(F8.2)", "(I5)", "(9X)", "((((", "\x1b\xff\t*"};

class Spoiler {
 public:
  Spoiler(Scenario& scenario, int seed)
      : answers_(scenario.answers), files_(scenario.files), random_(seed) {}

  void spoil() {
    for (int faults = between(1, 3); faults > 0; --faults) {
      // Two times in five a file is tried; when no answer names one, an answer is spoiled instead.
      if (between(0, 4) >= 2 || !spoil_a_file()) spoil_an_answer();
    }
    // A dialogue that has taken another turn should still reach its computations.
    for (int i = 0; i < 24; ++i) answers_.emplace_back(between(0, 3) > 0 ? "" : any_answer());
  }

 private:
  // Both ends are included, and high may not be below low. The standard fixes the numbers of
  // mt19937 but not those of its distributions, so the remainder keeps a seed repeatable across
  // libraries.
  int between(int low, int high) { return low + static_cast<int>(random_() % (high - low + 1)); }

  template <class Items>
  auto any_of(const Items& items) {
    // The items may not be empty, or between would get a range without numbers.
    return *std::next(std::begin(items), between(0, length(items) - 1));
  }

  std::string any_answer() { return between(0, 1) == 0 ? any_of(kBadNumbers) : any_of(kBadWords); }

  /// The choice of the program stays as it is.
  void spoil_an_answer() {
    // A leading "..." moves the choice of the program one place on, so the answers open to change
    // begin at index 2 instead of 1.
    const int first = answers_.front() == "..." ? 2 : 1;
    if (length(answers_) < first + 2) return;
    const auto at = answers_.begin() + between(first, length(answers_) - 1);
    const std::optional<int> number = at->empty() ? std::nullopt : read_integer(*at);
    // Ways 0 to 3 erase, insert, swap, or put in a very long word or a file name; 4 and 5 shift a
    // number by up to 60, summed as long long so that it cannot overflow. The rest replace the
    // answer. The last answer has nothing to swap with, so way 2 falls through to the later
    // branches.
    const int way = between(0, 11);
    if (way == 0) {
      answers_.erase(at);
    } else if (way == 1) {
      answers_.insert(at, any_answer());
    } else if (way == 2 && at + 1 != answers_.end()) {
      std::iter_swap(at, at + 1);
    } else if (way == 3) {
      *at = between(0, 1) == 0 ? std::string(300, 'w') : any_of(files_).first;
    } else if (number && way <= 5) {
      *at = std::to_string(0LL + *number + between(-60, 60));
    } else {
      *at = number ? any_of(kBadNumbers) : any_answer();
    }
  }

  bool spoil_a_file() {
    std::vector<int> naming;
    for (int i = 0; i < length(answers_); ++i) {
      if (files_.contains(answers_[i])) naming.push_back(i);
    }
    if (naming.empty()) return false;
    const int answer = any_of(naming);
    std::string& text = files_[answers_[answer]];
    const bool was_compact = is_compact(text);
    text = between(0, 3) == 0 ? odd_series() : damaged(text);

    // The format of a Compact file is taken without a question; that of others is confirmed.
    const auto next = answers_.begin() + answer + 1;
    // An answer is added for the question that now comes, or removed with the question that no
    // longer does. At most one of the two conditions holds, which matters because insert may
    // invalidate next.
    if (was_compact && !is_compact(text)) answers_.insert(next, "");
    if (!was_compact && is_compact(text) && next != answers_.end()) answers_.erase(next);
    return true;
  }

  static bool is_compact(const std::string& text) {
    // Looks for a line ending in "~" near the start only, where the header of the first series
    // stands.
    return text.substr(0, 300).find("~\n") != std::string::npos;
  }

  std::string damaged(std::string text) {
    if (text.empty()) return text;
    switch (between(0, 5)) {
      case 0:
        // Half of the cuts fall within the first 400 characters, so that headers are hit often
        // even in long files.
        return text.substr(0, between(0, std::min(length(text), any_of(std::array{400, 1 << 20}))));
      case 1:
        for (char& byte : text) byte = static_cast<char>(random_());
        return text;
      case 2:
        return any_of(files_).second;
      case 3:
        for (int i = between(1, 30); i > 0; --i) {
          // Overwrites single characters, so the length stays, but a newline may split a line and
          // a lost one may join two.
          text[between(0, length(text) - 1)] = any_of(std::string_view("0123456789 -.9\n"));
        }
        return text;
      case 4:
        return text_of(with_lines_spoiled(lines_of(text)));
      default:
        return text_of(with_fields_set(lines_of(text)));
    }
  }

  Lines with_lines_spoiled(Lines lines) {
    const auto first = lines.begin() + between(0, length(lines) - 1);
    // At least one line is taken, and possibly all that follow first.
    const auto last = first + between(1, static_cast<int>(lines.end() - first));
    if (between(0, 3) == 0) {
      std::reverse(first, last);
    } else {
      lines.erase(first, last);
    }
    return lines;
  }

  /// Gives one value to a column of a Measurement or monthly file, or to all of its columns.
  Lines with_fields_set(Lines lines) {
    // A monthly line has a year of 4 columns and twelve fields of 5: 4 + 12 * 5 = 64. Any other
    // length is treated as Measurement, with fields of 6 after 12 columns.
    const bool is_monthly = length(lines.back()) == 64;
    const int width = is_monthly ? 5 : 6;
    const int start = is_monthly ? 4 : 12;
    // Half of the draws are negative, which means all columns.
    const int only = between(-10, 9);
    const int value = any_of(std::array{0, 0, 100, -50, -999, -9999, 9998});
    // Written 6 wide and cut from the left to fit: -9999 becomes " -9999", and "-9999" in a
    // monthly file.
    const std::string field = formatted("(I6)", value).substr(6 - width);
    const int from = between(0, 1) == 0 ? 1 : between(0, length(lines) - 1);
    for (int i = from; i < length(lines); ++i) {
      for (int k = 0, at = start; at + width <= length(lines[i]); ++k, at += width) {
        // Compares all the rest of the line, so only a 999 in the last field is spared; the series
        // still ends there.
        const bool is_end_marker = lines[i].substr(at) == "   999";
        if ((only < 0 || k == only) && !is_end_marker) lines[i].replace(at, width, field);
      }
    }
    return lines;
  }

  /// A Compact file whose series are constant, very short, far apart or of absurd size.
  std::string odd_series() {
    std::string text;
    const int exponent = any_of(std::array{-2, -2, -2, 0, 15, 33, -40});
    for (int series = any_of(std::array{1, 2, 3, 12}); series > 0; --series) {
      const int years = any_of(std::array{1, 2, 3, 4, 7, 11, 45, 120, 240, 240, 240});
      const int first = any_of(std::array{1781, 1781, 1781, 1901, 1901, 1990, 1, -130, 99700});
      const int lowest = any_of(std::array{0, 100, -900});
      // A difference of 0 makes the series constant, and 1 leaves it just two possible values.
      const int highest = lowest + any_of(std::array{0, 1, 1800});
      std::vector<int> values(years);
      for (int& value : values) value = between(lowest, highest);
      append_records(text, "(I8,'=N',I8,'=I ODD',I2,T69,I3,'(13F6.0)~'/(13I6))", years, first,
                     series, exponent, values);
    }
    return text;
  }

  Lines& answers_;
  std::map<std::string, std::string>& files_;
  std::mt19937 random_;
};

}  // namespace

Scenario spoiled(Scenario ordinary, int seed) {
  Spoiler(ordinary, seed).spoil();
  return ordinary;
}

}  // namespace kez::fuzz
