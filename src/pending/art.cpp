#include "platform/stop.hpp"

namespace kez {

struct Run;

void kezart(Run& /*run*/) {
  fail(">> ART is not available yet");
}

}  // namespace kez
