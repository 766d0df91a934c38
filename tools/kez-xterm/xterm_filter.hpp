#pragma once

#include <string>
#include <string_view>

namespace kez::xterm {

/// Rewrites PLT's graphics stream for an ordinary xterm, which keeps its Tektronix emulation in a
/// window of its own. The switch into graphics becomes xterm's ESC [ ? 38 h, the switch back to
/// text its ESC ETX, and the erasing of a rectangle, which xterm does not know and whose last
/// bytes would end its graphics mode, is dropped. Every other byte passes as it is.
///
/// Bytes that may begin one of these sequences are held until the sequence is complete or
/// broken, and no longer: a prompt passes at once.
class Filter {
 public:
  /// What is to be sent on after these bytes.
  std::string pass(std::string_view bytes);

  /// What is still held, at the end of the stream.
  std::string finish();

 private:
  void settle(std::string& out, bool at_end);

  std::string held_;
};

}  // namespace kez::xterm
