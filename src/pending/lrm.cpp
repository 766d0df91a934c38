#include "platform/stop.hpp"

namespace kez {

struct Run;

void kezlrm(Run& /*run*/) {
  fail(">> LRM is not available yet");
}

}  // namespace kez
