#include "platform/stop.hpp"

namespace kez {

struct Run;

void kezdhl(Run& /*run*/) {
  fail(">> DHL is not available yet");
}

}  // namespace kez
