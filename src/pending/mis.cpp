#include "platform/stop.hpp"

namespace kez {

struct Run;

void kezmis(Run& /*run*/) {
  fail(">> MIS is not available yet");
}

}  // namespace kez
