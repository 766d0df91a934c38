#include "platform/stop.hpp"

namespace kez {

struct Run;

void kezyur(Run& /*run*/) {
  fail(">> YUR is not available yet");
}

}  // namespace kez
