#include "platform/stop.hpp"

namespace kez {

struct Run;

void kezfmt(Run& /*run*/) {
  fail(">> FMT is not available yet");
}

}  // namespace kez
