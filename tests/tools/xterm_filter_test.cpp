/*
 * Passes a terminal stream through the filter and compares what comes out, whole, in pieces and
 * byte by byte. The filter keeps back bytes that may still grow into a sequence it replaces or
 * drops, and finish() hands over what is left at the end.
 */
#include "xterm_filter.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kez::xterm {
namespace {

// These two must stand first: strings at namespace scope in one file are built in the order of
// their definitions, and those below are made from them.
const std::string ESC = "\x1b";
const std::string GS = "\x1d";

// PLT's stream: into graphics, a cleared screen, a line of text over an erased band, a line drawn,
// back to text, and a prompt. Written out by hand from the terminal's byte sequences.
const std::string kIntoGraphics = ESC + "\\L" + ESC + "[?50l" + GS;
const std::string kPrepare = ESC + "\\L" + GS + ESC + "\f" + ESC + "`" + ESC + "8";
const std::string kErase =
    GS + ESC + "x" + ESC + "\x02" + "8b !" + "8m?^" + ESC + "\\r" + ESC + "`" + ESC + "\x03";
const std::string kText = GS + "8l!H" + GS + "8l!H\x1f" + "TITLE" + GS + "8l!H";
const std::string kLine = GS + "# !@" + GS + "\a" + "$ \"@";
const std::string kBackToText = "\x18" + ESC + "[?50h" + ESC + "\\U";
const std::string kPrompt = "\n <CR> to continue: ";

const std::string kStream =
    kIntoGraphics + kPrepare + kErase + kText + kLine + kBackToText + kPrompt;
// The way into graphics and the way back are replaced by other sequences, kErase is gone, and the
// rest is unchanged.
const std::string kForXterm =
    ESC + "[?38h" + GS + kPrepare + kText + kLine + ESC + "\x03" + kPrompt;

TEST(XtermFilterTest, SwitchesModesAsXtermDoesAndDropsTheErasing) {
  Filter filter;
  std::string out = filter.pass(kStream);
  EXPECT_EQ(out + filter.finish(), kForXterm);
}

TEST(XtermFilterTest, GivesTheSameWhereverTheStreamIsBroken) {
  // The cut at 0 and the one at the full length each give an empty piece, which must change
  // nothing.
  for (std::size_t cut = 0; cut <= kStream.size(); ++cut) {
    Filter filter;
    std::string out = filter.pass(kStream.substr(0, cut));
    out += filter.pass(kStream.substr(cut));
    EXPECT_EQ(out + filter.finish(), kForXterm) << "cut at " << cut;
  }
  Filter bytewise;
  std::string out;
  for (const char byte : kStream) out += bytewise.pass(std::string(1, byte));
  // No finish() here: all must have come out already.
  EXPECT_EQ(out, kForXterm) << "a prompt must pass before the answer is typed";
}

TEST(XtermFilterTest, HoldsOnlyWhatMayStillBecomeASwitch) {
  Filter filter;
  EXPECT_EQ(filter.pass("Title: "), "Title: ");
  EXPECT_EQ(filter.pass("\x1b"), "");
  EXPECT_EQ(filter.pass("[1m"), "\x1b[1m") << "other escapes pass";
  // The literal is split because a hex escape would otherwise take the digits "8b" as its own.
  EXPECT_EQ(filter.pass("\x1d\x1bx\x1b\x02"
                        "8b"),
            "");
  EXPECT_EQ(filter.pass("\n"),
            "\x1d\x1bx\x1b\x02"
            "8b\n")
      << "a broken erasing passes as it came";
  EXPECT_EQ(filter.pass("\x18\x1b["), "");
  EXPECT_EQ(filter.finish(), "\x18\x1b[");
}

}  // namespace
}  // namespace kez::xterm
