#include "platform/stop.hpp"

namespace kez {

struct Run;

void keztsa(Run& /*run*/) {
  fail(">> TSA is not available yet");
}

}  // namespace kez
