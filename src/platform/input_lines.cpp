#include "platform/input_lines.hpp"

namespace kez {
namespace {

constexpr std::size_t kTabStop = 8;

void resolve_returns(std::string& text) {
  std::size_t from = text.find('\r');
  if (from == std::string::npos) return;
  std::size_t to = from;
  while (from < text.size()) {
    ++from;  // past the CR
    const std::size_t next = std::min(text.find('\r', from), text.size());
    if (next > from && text[from] != '\n') text[to++] = '\n';
    std::char_traits<char>::move(&text[to], &text[from], next - from);
    to += next - from;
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
