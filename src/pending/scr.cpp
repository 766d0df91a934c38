#include "platform/stop.hpp"

namespace kez {

struct Run;

void kezscr(Run& /*run*/) {
  fail(">> SCR is not available yet");
}

}  // namespace kez
