// Split and resume as a property: thousands of random games cut by a saved game answer as the uncut ones.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "split_resume.h"

namespace {

TEST(SplitAndResume, ARandomGameCutBySaveAndLoadAnswersEveryLaterLineAsTheWholeGame) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("orbovarn-split-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::vector<split_resume::Input> corpus = split_resume::corpus();
  ASSERT_FALSE(corpus.empty());
  // Enough to cross every screen many times, cut anywhere; the benchmark plays more.
  constexpr std::uint64_t kScripts = 2000;
  std::size_t lines = 0, cut_late = 0;
  std::map<std::string, int> cut_on;
  for (std::uint64_t seed = 1; seed <= kScripts; ++seed) {
    const split_resume::Outcome o = split_resume::play_split(seed, corpus, folder.string());
    ASSERT_EQ(o.difference, "");
    lines += o.lines;
    if (o.cut > 100) ++cut_late;
    if (o.cut > 0) ++cut_on[o.cut_screen];
  }
  std::filesystem::remove_all(folder);
  // The scripts are games, not a few lines each, and are cut deep into them too.
  EXPECT_GT(lines, kScripts * 50);
  EXPECT_GT(cut_late, kScripts / 10);
  // Saved on each of the thirteen screens.
  EXPECT_EQ(cut_on.size(), 13u);
}

}  // namespace
