// Saved games: the format and every way its bytes go bad, reading a game back, the desktop's files and what a start offers.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "commands/interpreter.h"
#include "headless/peer.h"
#include "i18n/builtin.h"
#include "saves/crc32.h"
#include "saves/file_store.h"
#include "saves/game_state.h"
#include "saves/look_for_save.h"
#include "saves/one_line.h"
#include "saves/save_format.h"
#include "values/game_values.h"

namespace fs = std::filesystem;

namespace {

// The bytes of a save of a game played into the hub and a shop, then into an arena.
std::string played_save() {
  // The third argument is left empty, so no reader stands by with lines for a message box; the
  // script must get by without one.
  std::ostringstream out, err;
  commands::Interpreter sim(out, err, {});
  // The two set lines put the hero sprite at an exact spot, so the key after them acts from there
  // without a long walk being simulated.
  for (const char* line : {"click Button1", "click RadioButton2", "click Button1", "key 39 12", "click Image7",
                           "click Image24", "wait 2500", "set Form3.Image1.Top 300", "set Form3.Image1.Left 924",
                           "key 0", "wait 777"}) {
    sim.execute(line);
  }
  // A misspelt or refused line shows up here, not as a puzzling failure in whichever test uses the
  // bytes. The check does not stop the function, so the save is returned either way.
  EXPECT_EQ(err.str(), "");
  return saves::save_bytes(sim.game());
}

// A simulator fed lines, those a message box asks for among them, with the game's own catalogues.
struct Fed {
  // The streams and the queue are declared before the interpreter because members are built in
  // order of declaration, and it takes references to the streams and a reader that uses the queue.
  std::ostringstream out, err;
  std::deque<std::string> lines;
  commands::Interpreter interpreter{out, err,
                                    [this](std::string& line) {
                                      // False tells the interpreter that there is no line left.
                                      // The reader and run() take from the same queue, so a box
                                      // that opens during one line uses up the lines that follow
                                      // it, and run() goes on after them.
                                      if (lines.empty()) return false;
                                      line = lines.front();
                                      lines.pop_front();
                                      return true;
                                    },
                                    i18n::builtin_catalogues()};
  void run() {
    while (!lines.empty() && !interpreter.finished()) {
      // Copied before the pop, since execute() can reach the reader above and pop more; a
      // reference to the front would dangle.
      const std::string line = lines.front();
      lines.pop_front();
      interpreter.execute(line);
    }
  }
};

// Everything a game holds, as text.
std::string state_of(Game& game) {
  // One "path=text" line for each value in the order of the walk, so two games compare equal only
  // if paths, texts and order all agree.
  std::string all;
  values::for_each(game, [&all](const values::Value& v) { all += v.path() + "=" + v.text() + "\n"; });
  return all;
}

TEST(SaveFormat, KeepsEveryTextAsItWasAndStaysSmall) {
  saves::Contents contents;
  // Eight different hex digits with the top bit set, so a lost digit, a swap or a slip of sign
  // would show.
  contents.screens = 0x89abcdef;
  // Each text strains a format of one value a line: nothing at all, runs of spaces and one at the
  // end, a real line break, backslashes, control bytes, UTF-8. The last is the four characters
  // \x41, which must not come back as "A".
  const char* const texts[] = {"", "plain", "two  spaces", "trailing ", "line\nbreak", "back\\slash\\n", "\x01\x1f\x7f\r",
                               "Продолжить игру", "\\x41"};
  // The path is the same for all nine, so this also shows that decoding keeps a plain list: equal
  // paths are neither merged nor reordered.
  for (const char* t : texts) contents.values.push_back({"Form3.Label1.Caption", t});
  const saves::Decoded back = saves::decode(saves::encode(contents));
  ASSERT_EQ(back.flaw, saves::Flaw::None);
  EXPECT_EQ(back.contents.screens, contents.screens);
  EXPECT_EQ(back.contents.values, contents.values);

  // A game well into its play is a couple of kilobytes, its values one a line.
  const std::string save = played_save();
  EXPECT_LT(save.size(), 4096u);
  EXPECT_TRUE(save.starts_with("orbovarn saved game\nformat 1\n")) << save;
}

TEST(SaveFormat, RefusesEveryCutAndEveryFlippedBitOfASave) {
  const std::string save = played_save();
  // The range runs from no bytes at all to all but the last one; the whole save is left out, being
  // the only length that is good.
  for (std::size_t size = 0; size < save.size(); ++size) {
    EXPECT_NE(saves::decode(save.substr(0, size)).flaw, saves::Flaw::None) << "cut to " << size << " bytes";
  }
  // Bit 19, for example, is bit 3 of byte 2, so the mask is 8. The checksum's own line is covered
  // too. Which flaw is found depends on where the bit lies, so the test asks only that there is
  // one.
  for (std::size_t bit = 0; bit < save.size() * 8; ++bit) {
    std::string flipped = save;
    flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << (bit % 8)));
    EXPECT_NE(saves::decode(flipped).flaw, saves::Flaw::None) << "bit " << bit << " flipped";
  }
}

// A header and body, with a checksum that matches them.
std::string checked(const std::string& body) {
  // Eight hex digits and the closing zero need nine bytes. The sum covers the body with its last
  // line break, but not the checksum line itself.
  char sum[16];
  std::snprintf(sum, sizeof sum, "%08x", saves::crc32(body));
  return body + "checksum " + sum + "\n";
}

TEST(SaveFormat, SaysWhatIsWrongWithBytesThatAreNoSave) {
  const std::string save = played_save();
  std::string flipped = save;
  // One bit in the middle leaves the opening lines and the ending whole, so the checksum is what
  // must catch it.
  flipped[save.size() / 2] ^= 0x10;
  // The length is given because the bytes contain zeros; without it the string would end at the
  // first one, after eight bytes.
  std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  struct Case {
    const char* what;
    std::string bytes;
    saves::Flaw flaw;
  };
  // The table also fixes the order of the verdicts. The huge text is no save either, yet its size
  // is named first. The newer and older formats have no checksum and are still told by their
  // number. Cutting 12 bytes leaves six of the 18 in the checksum line, "checks", which is cut
  // short, not damaged. The garbled ones carry a right checksum, so only reading their lines can
  // refuse them: two values promised and one given, an escape that does not exist, a line too
  // many.
  const Case cases[] = {
      {"empty", "", saves::Flaw::Empty},
      {"huge", std::string(saves::kLargestSave + 1, 'x'), saves::Flaw::TooLarge},
      {"another program's file", png, saves::Flaw::NotASave},
      {"a text file", "[settings]\nvolume=3\n", saves::Flaw::NotASave},
      {"the first line only", "orbovarn saved game", saves::Flaw::CutShort},
      {"cut short", save.substr(0, save.size() - 12), saves::Flaw::CutShort},
      {"a flipped bit", flipped, saves::Flaw::Damaged},
      {"a newer format", "orbovarn saved game\nformat 2\nwhatever it holds\n", saves::Flaw::Newer},
      {"an older format", "orbovarn saved game\nformat 0\n", saves::Flaw::Older},
      {"checked but garbled", checked("orbovarn saved game\nformat 1\nscreens 00000000\nvalues 2\nClock 5\n"),
       saves::Flaw::Garbled},
      {"an unknown escape", checked("orbovarn saved game\nformat 1\nscreens 00000000\nvalues 1\nGold \\q\n"),
       saves::Flaw::Garbled},
      {"more after its values", checked("orbovarn saved game\nformat 1\nscreens 00000000\nvalues 0\nGold 5\n"),
       saves::Flaw::Garbled},
  };
  for (const Case& c : cases) {
    const saves::Flaw flaw = saves::decode(c.bytes).flaw;
    EXPECT_EQ(flaw, c.flaw) << c.what;
    EXPECT_EQ(std::string(saves::describe(flaw)).find('\n'), std::string::npos);
  }
}

TEST(GameState, ReadsBackIntoAFreshGameAsItWasAndRefusesWhatItCannotTake) {
  std::ostringstream out, err;
  commands::Interpreter sim(out, err, {});
  for (const char* line : {"click Button1", "click RadioButton3", "click Button1", "key 40 9", "wait 4321"}) {
    sim.execute(line);
  }
  const saves::Contents contents = saves::capture(sim.game());
  headless::Peer fresh;
  // restore() answers with an empty text on success and with the reason otherwise.
  ASSERT_EQ(saves::restore(contents, fresh.game), "");
  EXPECT_EQ(state_of(fresh.game), state_of(sim.game()));
  // A game that has begun cannot take one.
  EXPECT_NE(saves::restore(contents, fresh.game), "");

  // What a save must hold to be read back: each refused with a line, a fresh game's own check changing nothing.
  struct Case {
    const char* what;
    std::function<void(saves::Contents&)> spoil;
  };
  // The last case leans on the order of the values: the third must be one that does not take just
  // any text. If a caption came to stand there, "many" would be accepted.
  const Case cases[] = {
      {"other screens", [](saves::Contents& c) { c.screens ^= 1; }},
      {"a value the game lacks", [](saves::Contents& c) { c.values.push_back({"Form3.Image99.Left", "4"}); }},
      {"values out of their order", [](saves::Contents& c) { std::swap(c.values[0], c.values[1]); }},
      {"a text a value cannot take", [](saves::Contents& c) { c.values[2].text = "many"; }},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case keeps one spoiling from hiding behind another.
    saves::Contents spoilt = contents;
    c.spoil(spoilt);
    const std::string why = saves::check(spoilt);
    EXPECT_NE(why, "") << c.what;
    EXPECT_EQ(why.find('\n'), std::string::npos) << why;
  }
  // The untouched contents still pass, so the refusals above come from the spoiling and not from a
  // check that refuses everything.
  EXPECT_EQ(saves::check(contents), "");
}

TEST(GameState, NothingIsSavedOrLoadedWhileAMessageBoxWaitsInsideItsHandler) {
  // The process number in the name keeps test runs side by side from using each other's file.
  const std::string file = "/tmp/orbovarn-box-" + std::to_string(::getpid()) + ".save";
  std::ostringstream out, err;
  // These are handed out while the box is open; "ok" comes last because it closes the box.
  std::deque<std::string> inside = {"save " + file, "load " + file, "ok"};
  commands::Interpreter sim(out, err, [&inside](std::string& line) {
    if (inside.empty()) return false;
    line = inside.front();
    inside.pop_front();
    return true;
  });
  // Saved once beforehand, so the load inside the box has a good file and can be refused only
  // because of the box. The load at the end reads this file too.
  sim.execute("save " + file);
  ASSERT_EQ(err.str(), "");
  // A load that succeeds puts another Game in place, so the address shows whether one took place:
  // the same after the refusal, a different one at the end.
  Game& before = sim.game();
  // As the victory's box opens: the lines inside it run while the handler waits.
  sim.game().ui.message("you are win");
  // The call above returns only after "ok", so both refusals are already written, in the order of
  // the lines, and "ok" has added nothing.
  EXPECT_EQ(err.str(),
            "error: while a message box is open the game waits inside a handler: nothing can be saved\n"
            "error: while a message box is open the game waits inside a handler: nothing can be loaded\n");
  EXPECT_EQ(&sim.game(), &before);
  // Once it is closed, both work again.
  sim.execute("load " + file);
  EXPECT_NE(&sim.game(), &before);
  std::filesystem::remove(file);
}

TEST(GameState, TextsAreSavedInTheGamesOwnLanguageAndContinueInTheLanguageOfTheGameThatReadsThem) {
  const auto played = [](std::string_view language) {
    // Held by pointer because the interpreter keeps references to the streams and a reader bound
    // to this very Fed; it must not change its address.
    auto sim = std::make_unique<Fed>();
    sim->lines = {"lang " + std::string(language), "click Button1", "click RadioButton1", "click Button1",
                  "click Image7", "wait 100"};
    sim->run();
    return sim;
  };
  const auto english = played("en"), russian = played("ru");
  ASSERT_EQ(english->err.str(), "");
  // The same game in either language is the same save, captions and hints in the game's own words.
  const std::string save = saves::save_bytes(english->interpreter.game());
  EXPECT_EQ(save, saves::save_bytes(russian->interpreter.game()));
  // Read back in the other language, every caption and hint shows that language's text.
  const std::string file = "/tmp/orbovarn-lang-" + std::to_string(::getpid()) + ".save";
  // The unnamed stream is closed at the end of this statement, so the bytes are in the file before
  // a reader opens it.
  std::ofstream(file, std::ios::binary) << save;
  // The first pass reads the file in Russian and compares with the game played in Russian, the
  // second does the same in English. One file serves both, since the two saves were just found
  // equal.
  for (const auto* from : {&english, &russian}) {
    const auto* other = from == &english ? &russian : &english;
    Fed reader;
    reader.lines = {std::string("lang ") + (from == &english ? "ru" : "en"), "load " + file};
    reader.run();
    ASSERT_EQ(reader.err.str(), "");
    EXPECT_EQ(state_of(reader.interpreter.game()), state_of((*other)->interpreter.game()));
  }
  std::filesystem::remove(file);
}

TEST(OneLine, CarriesAnyBytesAndRefusesWhatIsNoBase64) {
  // A fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 rng(7);
  // The sizes 0 to 39 meet each remainder by three, and so lines ending in no, one and two padding
  // signs.
  for (std::size_t size = 0; size < 40; ++size) {
    std::string bytes(size, '\0');
    for (char& b : bytes) b = static_cast<char>(rng());
    const std::string line = saves::to_line(bytes);
    EXPECT_EQ(line.size() % 4, 0u);
    EXPECT_EQ(saves::from_line(line), bytes);
  }
  EXPECT_EQ(saves::to_line("orbovarn"), "b3Jib3Zhcm4=");
  // In turn: a length that is no multiple of four, a letter after padding, a single letter that
  // holds only six bits, a space, a further group after a padded one, and signs outside the
  // alphabet.
  for (const char* bad : {"abc", "ab=c", "a===", "ab c", "b3Jib3Zhcm4=b3Jb", "!!!!"}) {
    EXPECT_EQ(saves::from_line(bad), std::nullopt) << bad;
  }
}

// A save folder of the test's own.
class SaveFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // A writable array and not a pointer to a literal, because mkdtemp writes the name it chose
    // over the X's.
    char name[] = "/tmp/orbovarn-saves-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    dir_ = name;
  }
  void TearDown() override { fs::remove_all(dir_); }

  static void put(const std::string& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
  static std::string contents(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // The files of the folder, and what each holds.
  std::map<std::string, std::string> files() const {
    std::map<std::string, std::string> all;
    for (const auto& e : fs::directory_iterator(dir_)) {
      all[e.path().filename().string()] = fs::is_regular_file(e.path()) ? contents(e.path().string()) : "(folder)";
    }
    return all;
  }
  saves::Looked look(saves::FileStore& store) {
    // Emptied first, so lines_ holds what the latest look said and nothing from earlier ones.
    lines_.clear();
    return saves::look_for_save(store, [this](const std::string& line) { lines_.push_back(line); });
  }

  std::string dir_;
  std::vector<std::string> lines_;
};

TEST_F(SaveFolder, OffersTheSaveAndAfterAWinNothing) {
  // This folder inside the test's own does not exist yet, so the look must cope without it and the
  // write must make it.
  saves::FileStore store(dir_ + "/orbovarn");
  EXPECT_FALSE(look(store).game);  // a first start
  const std::string save = played_save();
  std::string error;
  ASSERT_TRUE(store.write(save, error)) << error;
  const saves::Looked looked = look(store);
  ASSERT_TRUE(looked.game);
  EXPECT_EQ(saves::encode(*looked.game), save);
  EXPECT_TRUE(lines_.empty());
  ASSERT_TRUE(store.clear(error)) << error;
  // The folder itself stays, for is_empty would throw on a missing path; what must be gone is
  // everything in it, any backup included.
  EXPECT_TRUE(fs::is_empty(dir_ + "/orbovarn"));
  EXPECT_FALSE(look(store).game);
}

TEST_F(SaveFolder, EachBadSaveCostsOneLineAndIsKeptAsideWhileTheBackupIsOffered) {
  const std::string good = played_save();
  std::string flipped = good;
  // The first two lines take 29 bytes, so byte 100 lies beyond them and the flaw is told by the
  // checksum, not by the header.
  flipped[100] ^= 4;
  const std::string newer = "orbovarn saved game\nformat 9\n";
  // One that passes its checksum but holds what this game's screens cannot take.
  saves::Contents other = saves::decode(good).contents;
  // Encoding again computes a matching checksum, so these bytes are sound in themselves and only
  // the comparison with this game's screens refuses them.
  other.screens ^= 0xffff;
  struct Case {
    const char* what;
    std::string bytes;
    const char* said;
  };
  // The literal with ELF is split after \x7f because E is a hex digit too and would be read as
  // part of the escape.
  const Case cases[] = {
      {"truncated", good.substr(0, good.size() / 2), "cut short"},
      {"a flipped bit", flipped, "checksum"},
      {"a wrong version", newer, "newer version"},
      {"another program's file", "\x7f" "ELF\x02\x01\x01", "not a saved game"},
      {"empty", "", "empty"},
      {"huge", std::string(saves::kLargestSave + 10, '\n'), "larger than"},
      {"another version's screens", saves::encode(other), "screens"},
  };
  for (const Case& c : cases) {
    // Without an empty folder for each case, the file set aside by the one before would upset the
    // count of two below.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    saves::FileStore store(dir_);
    put(dir_ + "/save", c.bytes);
    put(dir_ + "/save.bak", good);
    const saves::Looked looked = look(store);
    // One line has to carry it all: the reason, the new name of the bad file and the offer of the
    // backup, looked for one by one below.
    ASSERT_EQ(lines_.size(), 1u) << c.what;
    EXPECT_NE(lines_[0].find(c.said), std::string::npos) << lines_[0];
    EXPECT_NE(lines_[0].find(dir_ + "/save.bad-"), std::string::npos) << lines_[0];
    EXPECT_NE(lines_[0].find("offered instead"), std::string::npos) << lines_[0];
    ASSERT_TRUE(looked.game) << c.what;
    // Compared inside EXPECT_TRUE, so a failure names the case and does not print two whole saves.
    EXPECT_TRUE(saves::encode(*looked.game) == good) << c.what;
    EXPECT_TRUE(looked.may_write);
    // The bad bytes are kept whole under their new name; the backup stays where it was.
    const std::map<std::string, std::string> now = files();
    // Stops here on a wrong count, since the lines below look up entries that must exist.
    ASSERT_EQ(now.size(), 2u) << c.what;
    EXPECT_TRUE(now.at("save.bak") == good) << c.what;
    // The map is sorted by name and "save.bad-" comes before "save.bak", so the first entry is the
    // file set aside.
    EXPECT_TRUE(now.begin()->first.starts_with("save.bad-")) << now.begin()->first;
    EXPECT_TRUE(now.begin()->second == c.bytes) << c.what;
  }
}

TEST_F(SaveFolder, ABadSaveWithNoGoodBackupGivesANewGameAndLosesNothing) {
  saves::FileStore store(dir_);
  put(dir_ + "/save", "garbage");
  put(dir_ + "/save.bak", "older garbage");
  const saves::Looked looked = look(store);
  EXPECT_FALSE(looked.game);
  EXPECT_EQ(looked.setback, saves::Setback::SetAsideNoneLeft);
  // One line for the save and one for the backup, as both are bad.
  ASSERT_EQ(lines_.size(), 2u);
  EXPECT_NE(lines_[0].find("a new game starts"), std::string::npos) << lines_[0];
  EXPECT_NE(lines_[1].find("save.bak"), std::string::npos) << lines_[1];
  std::vector<std::string> kept;
  // Only the bytes are gathered, and sorted, so the test does not depend on the names the files
  // were given.
  for (const auto& [name, bytes] : files()) kept.push_back(bytes);
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"garbage", "older garbage"}));
  // A save that is a folder: not opened, set aside as well.
  fs::create_directories(dir_ + "/save/inside");
  // The name "save" is free again after the first look, so a folder could take it. It has another
  // folder inside, so it is not empty.
  EXPECT_FALSE(look(store).game);
  // The bad backup was dealt with in the first look, so only the folder is left to report.
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_NE(lines_[0].find("is not a file"), std::string::npos) << lines_[0];
  EXPECT_FALSE(fs::exists(dir_ + "/save"));
}

TEST_F(SaveFolder, AFolderThatCannotBeWrittenSaysWhyAndChangesNothing) {
  std::string error;
  // Nothing can be made under /proc, not even by root.
  saves::FileStore nowhere("/proc/orbovarn-saves");
  EXPECT_FALSE(nowhere.write("x", error));
  EXPECT_NE(error.find("/proc/orbovarn-saves"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos);
  // Neither XDG_DATA_HOME nor HOME: no folder at all.
  const files::Environment none{[](const char*) -> const char* { return nullptr; }};
  // An empty result means no folder could be chosen, and the reason is left in error.
  EXPECT_FALSE(saves::FileStore::in_data_folder(error, none));
  EXPECT_NE(error.find("HOME"), std::string::npos) << error;
  // The variables come from a function, so the test can pose as any environment without touching
  // that of the process.
  const files::Environment xdg{[](const char* name) -> const char* {
    return std::string_view(name) == "XDG_DATA_HOME" ? "/home/p/.data" : nullptr;
  }};
  // XDG_DATA_HOME is enough without HOME. Only the path is asked for, so /home/p need not exist.
  EXPECT_EQ(saves::FileStore::in_data_folder(error, xdg)->where(saves::Store::Which::Save), "/home/p/.data/orbovarn/save");
}

}  // namespace
