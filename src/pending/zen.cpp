#include "platform/stop.hpp"

namespace kez {

struct Run;

void kezzen(Run& /*run*/) {
  fail(">> ZEN is not available yet");
}

}  // namespace kez
