#include "platform/stop.hpp"

namespace kez {

struct Run;

void kezpca(Run& /*run*/) {
  fail(">> PCA is not available yet");
}

}  // namespace kez
