#include "platform/stop.hpp"

namespace kez {

struct Run;

void kezmet(Run& /*run*/) {
  fail(">> MET is not available yet");
}

}  // namespace kez
