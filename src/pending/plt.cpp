#include "platform/stop.hpp"

namespace kez {

struct Run;

void kezplt(Run& /*run*/) {
  fail(">> PLT is not available yet");
}

}  // namespace kez
