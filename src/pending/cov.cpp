#include "platform/stop.hpp"

namespace kez {

struct Run;

void kezcov(Run& /*run*/) {
  fail(">> COV is not available yet");
}

}  // namespace kez
