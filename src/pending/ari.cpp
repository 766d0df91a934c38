#include "platform/stop.hpp"

namespace kez {

struct Run;

void kezari(Run& /*run*/) {
  fail(">> ARI is not available yet");
}

}  // namespace kez
