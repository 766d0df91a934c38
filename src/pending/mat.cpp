#include "platform/stop.hpp"

namespace kez {

struct Run;

void kezmat(Run& /*run*/) {
  fail(">> MAT is not available yet");
}

}  // namespace kez
