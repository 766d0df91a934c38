#include "platform/stop.hpp"

namespace kez {

struct Run;

void kezbar(Run& /*run*/) {
  fail(">> BAR is not available yet");
}

}  // namespace kez
