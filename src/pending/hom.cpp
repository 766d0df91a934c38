#include "platform/stop.hpp"

namespace kez {

struct Run;

void kezhom(Run& /*run*/) {
  fail(">> HOM is not available yet");
}

}  // namespace kez
