#include "platform/stop.hpp"

namespace kez {

struct Run;

void kezspl(Run& /*run*/) {
  fail(">> SPL is not available yet");
}

}  // namespace kez
