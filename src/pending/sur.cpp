#include "platform/stop.hpp"

namespace kez {

struct Run;

void kezsur(Run& /*run*/) {
  fail(">> SUR is not available yet");
}

}  // namespace kez
