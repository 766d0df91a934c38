// kez-xterm: shows PLT's plots in an ordinary xterm. Use it as `kez | kez-xterm`.

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <string_view>

#include "xterm_filter.hpp"

namespace {

bool send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

}  // namespace

int main() {
  // Ctrl-C reaches the whole pipeline; the filter lives on to pass what the suite says as it stops.
  std::signal(SIGINT, SIG_IGN);
  kez::xterm::Filter filter;
  std::string buffer(4096, '\0');
  while (true) {
    const ssize_t got = read(STDIN_FILENO, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return (send(filter.finish()) && got == 0) ? 0 : 1;
    if (!send(filter.pass(std::string_view(buffer).substr(0, static_cast<std::size_t>(got))))) {
      return 1;
    }
  }
}
