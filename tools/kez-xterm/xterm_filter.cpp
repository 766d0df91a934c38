#include "xterm_filter.hpp"

#include <array>

namespace kez::xterm {
namespace {

constexpr char kAddress = '\0';  // in a pattern: any one byte of a screen address

bool is_address(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  return code >= 0x20 && code <= 0x7f;
}

struct Rewrite {
  std::string_view from;
  std::string_view to;
};

using namespace std::string_view_literals;

// What PLT sends, and what xterm is sent instead.
constexpr std::array kRewrites = {
    Rewrite{"\x1b\\L\x1b[?50l"sv, "\x1b[?38h"sv},                              // into graphics
    Rewrite{"\x18\x1b[?50h\x1b\\U"sv, "\x1b\x03"sv},                           // back to text
    Rewrite{"\x1d\x1bx\x1b\x02\0\0\0\0\0\0\0\0\x1b\\r\x1b`\x1b\x03"sv, ""sv},  // erase a rectangle
};

/// Whether `bytes` and `pattern` agree as far as both go.
bool begins_alike(std::string_view bytes, std::string_view pattern) {
  for (std::size_t i = 0; i < bytes.size() && i < pattern.size(); ++i) {
    if (pattern[i] == kAddress ? !is_address(bytes[i]) : pattern[i] != bytes[i]) return false;
  }
  return true;
}

}  // namespace

std::string Filter::pass(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char byte : bytes) {
    held_ += byte;
    settle(out, false);
  }
  return out;
}

std::string Filter::finish() {
  std::string out;
  settle(out, true);
  out += held_;
  held_.clear();
  return out;
}

void Filter::settle(std::string& out, bool at_end) {
  while (!held_.empty()) {
    bool may_grow = false;
    for (const Rewrite& rewrite : kRewrites) {
      if (!begins_alike(held_, rewrite.from)) continue;
      if (held_.size() == rewrite.from.size()) {
        out += rewrite.to;
        held_.clear();
        return;
      }
      if (held_.size() < rewrite.from.size()) may_grow = true;
    }
    if (may_grow && !at_end) return;
    out += held_.front();
    held_.erase(0, 1);
  }
}

}  // namespace kez::xterm
