// The player's files: the folders they live in, writes a kill cannot tear, bounded reads, bad files set aside.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include "files/folders.h"
#include "files/read_bounded.h"
#include "files/set_aside.h"
#include "files/write_atomically.h"
#include "tests/files/folder_fixture.h"

namespace fs = std::filesystem;

namespace {

using files_test::FilesTest;

// An environment of the test's own.
std::map<std::string, std::string>* fake_env = nullptr;
files::Environment environment(std::map<std::string, std::string>& vars) {
  fake_env = &vars;
  return {[](const char* name) -> const char* {
    auto it = fake_env->find(name);
    return it == fake_env->end() ? nullptr : it->second.c_str();
  }};
}

TEST(Folders, FollowTheXdgVariablesThenHome) {
  struct Case {
    std::map<std::string, std::string> env;
    const char* data;    // expected, or nullptr for an error
    const char* config;
  };
  const Case cases[] = {
      {{{"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "/c"}, {"HOME", "/h"}}, "/d/orbovarn", "/c/orbovarn"},
      {{{"HOME", "/h"}}, "/h/.local/share/orbovarn", "/h/.config/orbovarn"},
      // Empty and relative values are as good as unset.
      {{{"XDG_DATA_HOME", ""}, {"XDG_CONFIG_HOME", "rel/c"}, {"HOME", "/h"}}, "/h/.local/share/orbovarn",
       "/h/.config/orbovarn"},
      {{{"XDG_DATA_HOME", "/d"}}, "/d/orbovarn", nullptr},
      {{}, nullptr, nullptr},
      {{{"HOME", ""}}, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    auto vars = c.env;
    const files::Environment env = environment(vars);
    std::string error;
    const auto data = files::data_folder(error, env);
    const auto config = files::config_folder(error, env);
    if (c.data) {
      EXPECT_EQ(data.value_or("none"), c.data);
    } else {
      EXPECT_FALSE(data);
      EXPECT_NE(error.find("HOME"), std::string::npos) << error;
    }
    if (c.config) {
      EXPECT_EQ(config.value_or("none"), c.config);
    } else {
      EXPECT_FALSE(config);
    }
  }
}

TEST_F(FilesTest, MakesNestedFoldersAndSaysWhyItCannot) {
  std::string error;
  ASSERT_TRUE(files::make_folders(path("a/b/c"), error)) << error;
  EXPECT_TRUE(fs::is_directory(path("a/b/c")));
  EXPECT_TRUE(files::make_folders(path("a/b/c"), error));  // there already

  put(path("plain"), "x");
  EXPECT_FALSE(files::make_folders(path("plain/sub"), error));
  EXPECT_NE(error.find("plain"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST_F(FilesTest, WritesReplaceWholeAndKeepTheBackup) {
  const std::string save = path("save");
  std::string error;
  ASSERT_TRUE(files::write_atomically(save, "first", error, {.keep_backup = true})) << error;
  EXPECT_EQ(contents(save), "first");
  EXPECT_FALSE(fs::exists(files::backup_of(save)));  // nothing before it

  ASSERT_TRUE(files::write_atomically(save, "second", error, {.keep_backup = true})) << error;
  ASSERT_TRUE(files::write_atomically(save, "third", error, {.keep_backup = true})) << error;
  EXPECT_EQ(contents(save), "third");
  EXPECT_EQ(contents(files::backup_of(save)), "second");
  EXPECT_EQ(listing(), (std::vector<std::string>{"save", "save.bak"}));  // no temporary left
  struct stat st {};
  ASSERT_EQ(::stat(save.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);  // the player's alone
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldFileAndNothingElse) {
  const std::string save = path("save");
  std::string error;
  ASSERT_TRUE(files::write_atomically(save, "kept", error));
  // The file's place is a folder: the rename fails after the temporary is written.
  const std::string taken = path("taken");
  fs::create_directories(taken + "/inside");
  EXPECT_FALSE(files::write_atomically(taken, "new", error));
  EXPECT_NE(error.find(taken), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos);
  EXPECT_FALSE(files::write_atomically(path("missing/save"), "new", error));
  EXPECT_NE(error.find("No such file"), std::string::npos) << error;
  EXPECT_EQ(contents(save), "kept");
  EXPECT_EQ(listing(), (std::vector<std::string>{"save", "taken"}));
}

TEST_F(FilesTest, ClearsTheTemporaryOfAKilledWriterOnly) {
  // A process that has ended, and one that is alive (this one's parent).
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  ::waitpid(child, nullptr, 0);
  const std::string dead = path(".save." + std::to_string(child) + ".tmp");
  const std::string alive = path(".save." + std::to_string(::getppid()) + ".tmp");
  const std::string other = path(".other." + std::to_string(child) + ".tmp");
  for (const auto& p : {dead, alive, other}) put(p, "half");
  std::string error;
  ASSERT_TRUE(files::write_atomically(path("save"), "whole", error)) << error;
  EXPECT_FALSE(fs::exists(dead));
  EXPECT_TRUE(fs::exists(alive));  // another game may be writing it now
  EXPECT_TRUE(fs::exists(other));  // not this file's
}

// Killed at random instants while it writes one version after another, a
// writer always leaves one whole version behind, and a backup that is whole.
TEST_F(FilesTest, AKillAtAnyInstantLeavesOneWholeVersion) {
  const std::string save = path("save");
  const std::string a(200'000, 'a'), b(150'000, 'b');
  std::string error;
  ASSERT_TRUE(files::write_atomically(save, a, error));
  std::mt19937 random(12345);
  for (int round = 0; round < 60; ++round) {
    const pid_t writer = ::fork();
    if (writer == 0) {
      std::string e;
      for (unsigned i = 0;; ++i) files::write_atomically(save, i % 2 ? a : b, e, {.keep_backup = true});
    }
    ASSERT_GT(writer, 0);
    ::usleep(std::uniform_int_distribution<unsigned>(0, 20000)(random));
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    const std::string now = contents(save);
    ASSERT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
    if (fs::exists(files::backup_of(save))) {
      const std::string backup = contents(files::backup_of(save));
      ASSERT_TRUE(backup == a || backup == b) << "round " << round;
    }
  }
}

TEST_F(FilesTest, ReadsWithinTheBoundOnly) {
  std::string bytes, error;
  EXPECT_EQ(files::read_bounded(path("none"), 10, bytes, error), files::Read::Missing);

  put(path("small"), "1234567890");
  EXPECT_EQ(files::read_bounded(path("small"), 10, bytes, error), files::Read::Ok);
  EXPECT_EQ(bytes, "1234567890");
  EXPECT_EQ(files::read_bounded(path("small"), 9, bytes, error), files::Read::TooLarge);
  EXPECT_TRUE(bytes.empty());
  EXPECT_NE(error.find("small"), std::string::npos);

  put(path("empty"), "");
  EXPECT_EQ(files::read_bounded(path("empty"), 10, bytes, error), files::Read::Ok);
  EXPECT_TRUE(bytes.empty());

  // Neither waits: a FIFO nobody writes to, and a folder.
  ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
  EXPECT_EQ(files::read_bounded(path("fifo"), 10, bytes, error), files::Read::NotAFile);
  EXPECT_EQ(files::read_bounded(dir_, 10, bytes, error), files::Read::NotAFile);
  // A device that never ends is no file either.
  EXPECT_EQ(files::read_bounded("/dev/zero", 10, bytes, error), files::Read::NotAFile);
}

TEST_F(FilesTest, SetsABadFileAsideUnderANameNothingHolds) {
  const std::time_t when = 1'798'848'000;  // 2027-01-02 00:00:00 UTC
  std::string error;
  for (const char* text : {"one", "two", "three"}) {
    put(path("save"), text);
    ASSERT_TRUE(files::set_aside(path("save"), error, when)) << error;
  }
  EXPECT_EQ(listing(), (std::vector<std::string>{"save.bad-20270102T000000Z", "save.bad-20270102T000000Z-2",
                                                 "save.bad-20270102T000000Z-3"}));
  EXPECT_EQ(contents(path("save.bad-20270102T000000Z")), "one");
  EXPECT_EQ(contents(path("save.bad-20270102T000000Z-3")), "three");
  EXPECT_FALSE(files::set_aside(path("save"), error, when));  // nothing to set aside
  EXPECT_NE(error.find("save"), std::string::npos);
}

}  // namespace
