#include "platform/stop.hpp"

namespace kez {

struct Run;

void kezedt(Run& /*run*/) {
  fail(">> EDT is not available yet");
}

}  // namespace kez
