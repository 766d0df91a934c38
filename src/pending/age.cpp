#include "platform/stop.hpp"

namespace kez {

struct Run;

void kezage(Run& /*run*/) {
  fail(">> AGE is not available yet");
}

}  // namespace kez
