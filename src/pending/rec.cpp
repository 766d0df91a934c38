#include "platform/stop.hpp"

namespace kez {

struct Run;

void kezrec(Run& /*run*/) {
  fail(">> REC is not available yet");
}

}  // namespace kez
