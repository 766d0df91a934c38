#include "platform/stop.hpp"

namespace kez {

struct Run;

void kezcld(Run& /*run*/) {
  fail(">> CLD is not available yet");
}

}  // namespace kez
