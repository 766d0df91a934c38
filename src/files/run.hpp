#pragma once

#include "files/file_slots.hpp"
#include "platform/console.hpp"
#include "shell/header.hpp"

namespace kez {

/// All that one run shares. It is made by the main program and handed to the chosen program.
struct Run {
  Console& console;
  Header header;
  FileSlots files{console, header};
};

}  // namespace kez
