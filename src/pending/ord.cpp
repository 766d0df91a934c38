#include "platform/stop.hpp"

namespace kez {

struct Run;

void kezord(Run& /*run*/) {
  fail(">> ORD is not available yet");
}

}  // namespace kez
