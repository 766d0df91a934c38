#include "platform/stop.hpp"

namespace kez {

struct Run;

void kezprt(Run& /*run*/) {
  fail(">> PRT is not available yet");
}

}  // namespace kez
