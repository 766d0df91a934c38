#include "platform/stop.hpp"

namespace kez {

struct Run;

void kezvfy(Run& /*run*/) {
  fail(">> VFY is not available yet");
}

}  // namespace kez
