#include "platform/stop.hpp"

namespace kez {

struct Run;

void kezcrn(Run& /*run*/) {
  fail(">> CRN is not available yet");
}

}  // namespace kez
