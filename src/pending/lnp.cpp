#include "platform/stop.hpp"

namespace kez {

struct Run;

void kezlnp(Run& /*run*/) {
  fail(">> LNP is not available yet");
}

}  // namespace kez
