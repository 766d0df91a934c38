#include "platform/stop.hpp"

namespace kez {

struct Run;

void kezcol(Run& /*run*/) {
  fail(">> COL is not available yet");
}

}  // namespace kez
