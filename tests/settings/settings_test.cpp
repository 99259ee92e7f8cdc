// The settings' text, and the desktop's settings file: a first start, a file read back, a bad one set aside and never lost.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "settings/settings.h"
#include "settings/settings_file.h"

namespace fs = std::filesystem;

namespace {

TEST(Settings, ReadsBackWhatItWritesAndKeepsWhatItDoesNotKnow) {
  std::string error;
  const std::optional<settings::Settings> read =
      settings::Settings::parse("# a comment\r\nguide-read=yes\n\nmusic-volume=40\nlanguage=pt_BR", error);
  ASSERT_TRUE(read) << error;
  EXPECT_TRUE(read->guide_read());
  EXPECT_EQ(read->language(), "pt_BR");
  EXPECT_EQ(read->get("music-volume"), "40");
  settings::Settings changed = *read;
  changed.set_guide_read(false);
  EXPECT_EQ(changed.text(),
            "# orbovarn's settings: one \"key=value\" a line.\nguide-read=no\nmusic-volume=40\nlanguage=pt_BR\n");
  EXPECT_EQ(settings::Settings::parse(changed.text(), error), changed);

  // Each direction's keys, an empty place as 0, full screen, and motion chosen.
  settings::Settings keys;
  keys.set_walk_keys("up", {73, 0});
  keys.set_fullscreen(true);
  keys.set_reduced_motion(false);
  EXPECT_EQ(keys.text(),
            "# orbovarn's settings: one \"key=value\" a line.\nwalk-up=73 0\nfullscreen=yes\nreduced-motion=no\n");
  const std::optional<settings::Settings> keys_read = settings::Settings::parse(keys.text(), error);
  ASSERT_TRUE(keys_read) << error;
  EXPECT_EQ(keys_read->walk_keys("up"), (settings::Settings::WalkKeys{73, 0}));
  EXPECT_EQ(keys_read->walk_keys("down"), std::nullopt);
  EXPECT_TRUE(keys_read->fullscreen());
  EXPECT_EQ(keys_read->reduced_motion(), false) << "chosen off is not the same as never chosen";

  const settings::Settings defaults;
  EXPECT_FALSE(defaults.guide_read());
  EXPECT_FALSE(defaults.fullscreen());
  EXPECT_EQ(defaults.reduced_motion(), std::nullopt);
  EXPECT_EQ(defaults.language(), "");
  EXPECT_EQ(settings::Settings::parse("", error), defaults);
}

TEST(Settings, TheSoundsVolumesAreWholePercentsAndTheMuteAYesOrNo) {
  std::string error;
  settings::Settings s;
  EXPECT_EQ(s.music_volume(), 100);
  EXPECT_EQ(s.effects_volume(), 100);
  EXPECT_FALSE(s.muted());
  s.set_music_volume(40);
  s.set_effects_volume(250);  // kept within 0..100
  s.set_muted(true);
  const std::optional<settings::Settings> read = settings::Settings::parse(s.text(), error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->music_volume(), 40);
  EXPECT_EQ(read->effects_volume(), 100);
  EXPECT_TRUE(read->muted());
  EXPECT_EQ(read->get("effects-volume"), "100");
}

TEST(Settings, RefusesATextThatIsNoSettingsFileSayingWhere) {
  const struct {
    std::string_view text, error;
  } cases[] = {
      {"guide-read=yes\nnonsense\n", "line 2: not a \"key=value\" line"},
      {"Guide-Read=yes\n", "line 1: not a \"key=value\" line"},
      {"=yes\n", "line 1: not a \"key=value\" line"},
      {"guide-read=perhaps\n", "line 1: guide-read must be yes or no"},
      {"language=../../etc\n", "line 1: language must be a language's code, such as en"},
      {"guide-read=yes\nguide-read=no\n", "line 2: guide-read is set twice"},
      {"music-volume=101\n", "line 1: music-volume must be a whole number from 0 to 100"},
      {"effects-volume=-1\n", "line 1: effects-volume must be a whole number from 0 to 100"},
      {"music-volume=50%\n", "line 1: music-volume must be a whole number from 0 to 100"},
      {"muted=1\n", "line 1: muted must be yes or no"},
      {"name=a\tb\n", "line 1: the value of name is not one line of text"},
      {std::string_view("\x7f\x45LF\x02\x01", 6), "line 1: not a \"key=value\" line"},
      {"fullscreen=maybe\n", "line 1: fullscreen must be yes or no"},
      {"reduced-motion=1\n", "line 1: reduced-motion must be yes or no"},
      {"walk-up=38 87 65\n", "line 1: walk-up must be at most two key codes, such as 38 87"},
      {"walk-left=a\n", "line 1: walk-left must be at most two key codes, such as 38 87"},
      {"walk-down=40  83\n", "line 1: walk-down must be at most two key codes, such as 38 87"},
      {"walk-right=39 \n", "line 1: walk-right must be at most two key codes, such as 38 87"},
      {"walk-right=255\n", "line 1: walk-right must be at most two key codes, such as 38 87"},
      {"walk-up=38 87\nwalk-down=40 87\n", "walk-down names a key that walks another way already"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(settings::Settings::parse(c.text, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/orbovarn-settings-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    home_ = name;
    vars_ = {{"HOME", home_}};
    current = &vars_;
  }
  void TearDown() override { fs::remove_all(home_); }

  files::Environment env() const {
    return {[](const char* name) -> const char* {
      auto it = current->find(name);
      return it == current->end() ? nullptr : it->second.c_str();
    }};
  }
  std::string folder() const { return home_ + "/.config/orbovarn"; }
  std::vector<std::string> listing() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  void put(const std::string& text) {
    fs::create_directories(folder());
    std::ofstream(folder() + "/settings", std::ios::binary) << text;
  }
  static std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::string home_;
  std::map<std::string, std::string> vars_;
  static inline std::map<std::string, std::string>* current = nullptr;
};

TEST_F(SettingsFileTest, AFirstStartHasTheDefaultsAndAChangeIsKept) {
  std::string warning, error;
  settings::SettingsFile file = settings::SettingsFile::open(warning, env());
  EXPECT_EQ(warning, "");
  EXPECT_FALSE(file.settings().guide_read());
  EXPECT_FALSE(fs::exists(folder()));  // nothing is written until something changes
  settings::Settings read = file.settings();
  read.set_guide_read(true);
  ASSERT_TRUE(file.change(read, error)) << error;
  struct stat st {};
  ASSERT_EQ(::stat(folder().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(listing(), std::vector<std::string>{"settings"});
  EXPECT_TRUE(settings::SettingsFile::open(warning, env()).settings().guide_read());
  EXPECT_EQ(warning, "");
}

TEST_F(SettingsFileTest, FollowsXdgConfigHome) {
  vars_["XDG_CONFIG_HOME"] = home_ + "/elsewhere";
  std::string warning, error;
  settings::SettingsFile file = settings::SettingsFile::open(warning, env());
  EXPECT_EQ(file.path(), home_ + "/elsewhere/orbovarn/settings");
  settings::Settings read;
  read.set_guide_read(true);
  ASSERT_TRUE(file.change(read, error)) << error;
  EXPECT_TRUE(fs::exists(home_ + "/elsewhere/orbovarn/settings"));
}

TEST_F(SettingsFileTest, ABadFileIsSetAsideWithOneLineAndNeverLost) {
  const std::string bad = "guide-read=yes\nthis is not a setting\n";
  put(bad);
  std::string warning, error;
  settings::SettingsFile file = settings::SettingsFile::open(warning, env());
  EXPECT_FALSE(file.settings().guide_read());
  std::vector<std::string> names = listing();
  ASSERT_EQ(names.size(), 1u);
  EXPECT_TRUE(names[0].starts_with("settings.bad-")) << names[0];
  EXPECT_EQ(contents(folder() + "/" + names[0]), bad);
  EXPECT_EQ(warning, "orbovarn: " + folder() + "/settings: line 2: not a \"key=value\" line; it is kept as " + folder() +
                         "/" + names[0] + " and the game starts with its default settings");
  EXPECT_EQ(warning.find('\n'), std::string::npos);
  settings::Settings read;
  read.set_guide_read(true);
  ASSERT_TRUE(file.change(read, error)) << error;
  EXPECT_EQ(listing().size(), 2u);
  EXPECT_EQ(contents(folder() + "/" + names[0]), bad);
}

TEST_F(SettingsFileTest, AFolderOrAHugeFileInItsPlaceIsSetAsideToo) {
  fs::create_directories(folder() + "/settings");
  std::string warning, error;
  settings::SettingsFile::open(warning, env());
  EXPECT_NE(warning.find("is not a file"), std::string::npos) << warning;
  EXPECT_TRUE(fs::is_directory(folder() + "/" + listing()[0])) << listing()[0];
  fs::remove_all(folder());
  put(std::string(100 * 1024, 'x'));
  settings::SettingsFile huge = settings::SettingsFile::open(warning, env());
  EXPECT_NE(warning.find("larger than"), std::string::npos) << warning;
  EXPECT_TRUE(listing()[0].starts_with("settings.bad-"));
  EXPECT_TRUE(huge.change(settings::Settings(), error)) << error;
}

TEST_F(SettingsFileTest, WithNowhereToKeepThemTheGameGoesOnSayingSo) {
  vars_.clear();
  std::string warning, error;
  settings::SettingsFile file = settings::SettingsFile::open(warning, env());
  EXPECT_EQ(warning, "orbovarn: the settings cannot be kept: neither XDG_CONFIG_HOME nor HOME is set to a folder");
  EXPECT_FALSE(file.change(settings::Settings(), error));
  EXPECT_EQ(error, "the settings cannot be kept: there is no folder for them");
}

}  // namespace
