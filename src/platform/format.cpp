/*
 * Builds formats from text at run time, and walks a parsed format with its groups unrolled.
 */
#include "platform/format.hpp"

#include "platform/stop.hpp"

namespace kez {
namespace {

EditList parse_or_fail(std::string_view text) {
  const auto list = FormatParser(text).parse();
  if (!list) fail(">> Internal error: malformed format " + std::string(text));
  return *list;
}

}  // namespace

BuiltFormat::BuiltFormat(std::string_view text) : BuiltFormat(text, parse_or_fail(text)) {}

// `format_` views the shared string, not the caller's text, so copies of this object stay valid
// together.
BuiltFormat::BuiltFormat(std::string_view text, const EditList& list)
    : text_(std::make_shared<const std::string>(text)), format_(*text_, list) {}

std::optional<BuiltFormat> BuiltFormat::parse(std::string_view text) {
  const auto list = FormatParser(text).parse();
  if (!list) return std::nullopt;
  return BuiltFormat(text, *list);
}

const Edit* FormatCursor::next_distinct() {
  while (index_ < list_.size) {
    const Edit& edit = list_.edits[index_++];
    if (edit.kind == Edit::Kind::open) {
      // `index_` is already past the opening edit, so each further pass starts at the group's
      // first inner edit.
      groups_[depth_++] = {index_, edit.repeat};
    } else if (edit.kind != Edit::Kind::close) {
      // For 3I4 this leaves 2, and `next` gives the same edit twice more.
      repeats_left_ = edit.repeat - 1;
      return &edit;
    } else if (Group& group = groups_[depth_ - 1]; --group.passes_left > 0) {
      index_ = group.start;
    } else {
      --depth_;
    }
  }
  return nullptr;
}

}  // namespace kez
