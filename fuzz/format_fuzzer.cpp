// Coverage-guided fuzzing of format strings. The first line of an input is the format; the other
// lines are read by it, and what was read is written by it again.

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/text.hpp"
#include "platform/text_file.hpp"

namespace kez {
namespace {

template <class... Items>
void read_and_write(TextFile& file, const Format& format, Items&... items) {
  file.rewind();
  file.read_line();
  static_cast<void>(read(file, format, items...));
  static_cast<void>(suits(format, items...));
}

void exercise(std::string_view input) {
  TextFile file;
  file.write_line(input);
  file.rewind();
  const auto format = BuiltFormat::parse(*file.read_line());
  std::array<float, 12> reals{};
  std::array<int, 3> integers{};
  Text<8> text;
  static_cast<void>(read_list(file, integers[0], reals));
  if (format) {
    read_and_write(file, *format, reals);
    read_and_write(file, *format, integers);
    read_and_write(file, *format, text, integers[0], reals);
  }
  for (const float value : reals) {
    if (!std::isfinite(value)) std::abort();
  }
}

}  // namespace
}  // namespace kez

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kez::exercise({reinterpret_cast<const char*>(data), size});
  return 0;
}
