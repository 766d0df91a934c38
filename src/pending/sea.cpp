#include "platform/stop.hpp"

namespace kez {

struct Run;

void kezsea(Run& /*run*/) {
  fail(">> SEA is not available yet");
}

}  // namespace kez
