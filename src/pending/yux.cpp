#include "platform/stop.hpp"

namespace kez {

struct Run;

void kezyux(Run& /*run*/) {
  fail(">> YUX is not available yet");
}

}  // namespace kez
