#include "platform/input_lines.hpp"

namespace kez {
namespace {

constexpr std::size_t kTabStop = 8;

/// Each CR of a run that text follows ends a line. A run before an LF (as in CR LF or CR CR LF) or
/// at the end of the text is dropped.
void resolve_returns(std::string& text) {
  if (text.find('\r') == std::string::npos) return;
  std::string resolved;
  resolved.reserve(text.size());
  for (std::size_t next = 0; next < text.size();) {
    const std::size_t run = std::min(text.find('\r', next), text.size());
    resolved.append(text, next, run - next);
    next = std::min(text.find_first_not_of('\r', run), text.size());
    if (next < text.size() && text[next] != '\n') resolved.append(next - run, '\n');
  }
  text = std::move(resolved);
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
