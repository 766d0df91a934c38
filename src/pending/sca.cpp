#include "platform/stop.hpp"

namespace kez {

struct Run;

void kezsca(Run& /*run*/) {
  fail(">> SCA is not available yet");
}

}  // namespace kez
