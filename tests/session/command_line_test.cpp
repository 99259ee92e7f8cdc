// The desktop's command line: what each bad one says, its status, and the options a good one gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/session/command_line.h"

namespace {

// What one reading of a command line left behind. An empty status means the game may start;
// otherwise it is the exit status, 0 after the help and 2 after a bad line.
struct Read {
  std::optional<int> status;
  session::Options options;
  std::string out, err;
};

// Runs the parser on the given words with both output streams captured. The words are only pointed
// to, so they must outlive the call.
Read read(std::vector<const char*> args) {
  // The program's name takes the first place, as in main's argv. Nothing null follows the last
  // word, so the parser has to go by the count.
  args.insert(args.begin(), "orbovarn");
  Read r;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  r.status = session::read_command_line(static_cast<int>(args.size()), args.data(), r.options);
  // Fetching the text also ends the capture, which lets the next call start a new one.
  r.out = testing::internal::GetCapturedStdout();
  r.err = testing::internal::GetCapturedStderr();
  return r;
}

TEST(CommandLine, ABadOneStartsNothingAndSaysWhyInOneLine) {
  struct Case {
    std::vector<const char*> args;
    std::string err;
  };
  // Declared before the cases because one of them keeps a pointer into it. The message quotes only
  // the first 80 of its 100 letters.
  const std::string long_word(100, 'x');
  const Case cases[] = {
      {{"--bogus"}, "orbovarn: unknown option \"--bogus\" (see orbovarn --help)\n"},
      {{"game.rec"}, "orbovarn: unknown option \"game.rec\" (see orbovarn --help)\n"},
      {{"--record"}, "orbovarn: --record needs a file (see orbovarn --help)\n"},
      {{"--replay", ""}, "orbovarn: --replay needs a file (see orbovarn --help)\n"},
      {{"--record", "a.rec", "--replay", "b.rec"}, "orbovarn: --record and --replay cannot be used together\n"},
      {{"--new", "--continue"}, "orbovarn: --continue and --new cannot be used together\n"},
      {{"--lang"}, "orbovarn: --lang needs a language's code (see orbovarn --help)\n"},
      {{"--bogus", "--help"}, "orbovarn: unknown option \"--bogus\" (see orbovarn --help)\n"},
      {{long_word.c_str()}, "orbovarn: unknown option \"" + long_word.substr(0, 80) + "\" (see orbovarn --help)\n"},
  };
  for (const Case& c : cases) {
    const Read r = read(c.args);
    // An empty status is not equal to 2, so a bad line that would let the game start fails here.
    EXPECT_EQ(r.status, 2) << c.err;
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "");
  }
}

TEST(CommandLine, HelpPrintsTheUsageAndStartsNothing) {
  for (const char* help : {"--help", "-h"}) {
    // Words are read from left to right and help ends the reading, so the unknown option after it
    // is never reported. In the cases above the bad word comes first and wins over --help.
    const Read r = read({"--record", "a.rec", help, "--bogus"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "usage: orbovarn [--record FILE | --replay FILE] [--lang CODE] [--mute] [--reduced-motion] [--continue | --new]\n"
              "  --record FILE     write the game as it is played to FILE, as simulator commands that replay it\n"
              "  --replay FILE     play a record in the window, then leave the game to the player\n"
              "  --lang CODE       show the texts in that language (ru, en), whatever the locale says\n"
              "  --mute            start with the sound off (M turns it on and off)\n"
              "  --reduced-motion  show what happens without motion: no walking, rising numbers or flashing\n"
              "  --continue        go on with the saved game without asking\n"
              "  --new             start a new game; the saved one is kept until this one is first saved\n");
    EXPECT_EQ(r.err, "");
  }
}

TEST(CommandLine, AGoodOneGivesItsOptions) {
  // No words at all is a good line and shows the defaults.
  Read r = read({});
  EXPECT_FALSE(r.status);
  EXPECT_EQ(r.options.record, "");
  EXPECT_EQ(r.options.replay, "");
  EXPECT_FALSE(r.options.preferences.muted);
  r = read({"--mute", "--replay", "a.rec"});
  EXPECT_FALSE(r.status);
  EXPECT_TRUE(r.options.preferences.muted);
  EXPECT_EQ(r.options.replay, "a.rec");
  r = read({"--record", "a.rec", "--record", "b.rec"});  // the last one counts
  EXPECT_FALSE(r.status);
  EXPECT_EQ(r.options.record, "b.rec");
  r = read({"--replay", "--record"});  // a file may have any name
  EXPECT_FALSE(r.status);
  // The word after --replay is taken as it stands, so --record is a file's name here and does not
  // clash with --replay. Only an empty name is refused, as the cases above show.
  EXPECT_EQ(r.options.replay, "--record");
  EXPECT_EQ(r.err, "");
  EXPECT_FALSE(r.options.preferences.reduced_motion);
  r = read({"--reduced-motion", "--record", "a.rec"});
  EXPECT_FALSE(r.status);
  EXPECT_TRUE(r.options.preferences.reduced_motion);
  using Start = session::Preferences::Start;
  // Without either option the player is asked whether to go on with a saved game.
  EXPECT_EQ(read({}).options.preferences.start, Start::Ask);
  EXPECT_EQ(read({"--continue"}).options.preferences.start, Start::Continue);
  EXPECT_EQ(read({"--record", "a.rec", "--new"}).options.preferences.start, Start::New);
  // --lang takes just the one word after it, and the options that follow are still read.
  r = read({"--lang", "en", "--record", "a.rec"});
  EXPECT_FALSE(r.status);
  EXPECT_EQ(r.options.preferences.language, "en");
  EXPECT_EQ(r.options.record, "a.rec");
  EXPECT_FALSE(r.options.preferences.reduced_motion);
  // A switch without a value must not swallow the option after it.
  r = read({"--reduced-motion", "--record", "a.rec"});
  EXPECT_FALSE(r.status);
  EXPECT_TRUE(r.options.preferences.reduced_motion);
  EXPECT_EQ(r.options.record, "a.rec");
}

}  // namespace
