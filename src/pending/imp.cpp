#include "platform/stop.hpp"

namespace kez {

struct Run;

void kezimp(Run& /*run*/) {
  fail(">> IMP is not available yet");
}

}  // namespace kez
