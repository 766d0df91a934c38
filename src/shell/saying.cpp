/*
 * Picks a saying by the time of day and shows it between two rules; a missing file or saying shows
 * nothing.
 */
#include "shell/saying.hpp"

#include "platform/text.hpp"
#include "platform/text_file.hpp"

namespace kez {
namespace {

constexpr int kUsualCount = 248;
constexpr Format kRule = "(1X,79('*'))";

int read_count(TextFile& sayings) {
  int count = kUsualCount;
  // Without a readable count, the first line may already belong to the sayings, so it is read
  // again.
  if (read(sayings, "(I4)", count) == ReadOutcome::error) sayings.rewind();
  return count;
}

bool skip_to_saying(TextFile& sayings, int number) {
  while (const auto line = sayings.read_line()) {
    if (line->starts_with('-') && --number == 0) return true;
  }
  return false;
}

}  // namespace

void dicho(Console& console, const std::string& sayings_file, const DateTime& now) {
  auto sayings = TextFile::open(sayings_file, DiskFile::Access::read);
  const int count = sayings ? read_count(*sayings) : 0;
  // This test also protects the remainder below from division by zero.
  if (count < 1) return;
  // At 10:15:30 the second of the day is 36930; with 248 sayings, 36930 % 248 + 1 = 227.
  const int number = (now.hour * 3600 + now.minute * 60 + now.second) % count + 1;
  if (!skip_to_saying(*sayings, number)) return;

  console.write("(T77,I4)", number);
  console.write(kRule);
  while (const auto line = sayings->read_line()) {
    if (line->starts_with('-')) {
      console.write(kRule);
      return;
    }
    console.write("(1X,A)", trimmed(columns(*line, 1, 80)));
  }
}

}  // namespace kez
