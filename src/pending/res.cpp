#include "platform/stop.hpp"

namespace kez {

struct Run;

void kezres(Run& /*run*/) {
  fail(">> RES is not available yet");
}

}  // namespace kez
