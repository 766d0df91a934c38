#include "platform/stop.hpp"

namespace kez {

struct Run;

void kezbpg(Run& /*run*/) {
  fail(">> BAR is not available yet");
}

}  // namespace kez
