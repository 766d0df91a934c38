#include "platform/input_lines.hpp"

namespace kez {
namespace {

constexpr std::size_t kTabStop = 8;

void resolve_returns(std::string& text) {
  std::size_t from = text.find('\r');
  if (from == std::string::npos) return;
  std::size_t to = from;
  while (from < text.size()) {
    const std::size_t after = std::min(text.find_first_not_of('\r', from), text.size());
    if (after < text.size() && text[after] != '\n') {
      text.replace(to, after - from, after - from, '\n');  // each CR of the run ends a line
      to += after - from;
    }
    const std::size_t next = std::min(text.find('\r', after), text.size());
    std::char_traits<char>::move(&text[to], &text[after], next - after);
    to += next - after;
    from = next;
  }
  text.resize(to);
}

void expand_tabs(std::string& text) {
  if (text.find('\t') == std::string::npos) return;
  std::string expanded;
  std::size_t line_start = 0;
  for (const char character : text) {
    if (character == '\t') {
      expanded.append(kTabStop - (expanded.size() - line_start) % kTabStop, ' ');
    } else {
      expanded += character;
    }
    if (character == '\n') line_start = expanded.size();
  }
  text = std::move(expanded);
}

}  // namespace

void condition_lines(std::string& text) {
  resolve_returns(text);
  expand_tabs(text);
}

}  // namespace kez
