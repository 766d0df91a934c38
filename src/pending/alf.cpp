#include "platform/stop.hpp"

namespace kez {

struct Run;

void kezalf(Run& /*run*/) {
  fail(">> ALF is not available yet");
}

}  // namespace kez
