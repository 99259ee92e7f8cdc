// A record's files: written as it grows and put in place only whole, kept through kills, failures and deletions; read as it comes, a wait ended by a stop.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <iterator>
#include <string>
#include <thread>

#include "files/growing_file.h"
#include "files/input_file.h"
#include "files/temporary.h"
#include "tests/files/folder_fixture.h"

namespace {

using files::GrowingFile;
using files_test::FilesTest;

// A pipe whose read end is the stop descriptor.
struct Stop {
  int fds[2] = {-1, -1};
  Stop() { EXPECT_EQ(::pipe(fds), 0); }
  ~Stop() {
    ::close(fds[0]);
    ::close(fds[1]);
  }
  void now() const { EXPECT_EQ(::write(fds[1], "x", 1), 1); }
};

TEST_F(FilesTest, ARecordReplacesItsFileOnlyWhenPutInPlace) {
  const std::string record = path("game.rec");
  put(record, "old\n");
  ::chmod(record.c_str(), 0640);
  std::string error;
  std::unique_ptr<GrowingFile> file = GrowingFile::begin(record, error);
  ASSERT_TRUE(file) << error;
  EXPECT_EQ(file->writing_to(), files::temporary_of(record, ::getpid()));
  ASSERT_TRUE(file->append("a\n", error) && file->append("b\n", error)) << error;
  EXPECT_EQ(contents(record), "old\n");
  // The autosave's point: what is written so far, ended, is the file now; the rest goes on after it.
  ASSERT_TRUE(file->put_in_place("end\n", error)) << error;
  EXPECT_EQ(contents(record), "a\nb\nend\n");
  ASSERT_TRUE(file->append("c\n", error)) << error;
  EXPECT_EQ(contents(record), "a\nb\nend\n");
  EXPECT_EQ(contents(file->writing_to()), "a\nb\nc\n");
  ASSERT_TRUE(file->finish(error)) << error;
  EXPECT_EQ(contents(record), "a\nb\nc\n");
  struct stat st {};
  ASSERT_EQ(::stat(record.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(listing(), std::vector<std::string>{"game.rec"});
}

TEST_F(FilesTest, AGameThatNeverStartedLeavesTheFileAsItWas) {
  const std::string record = path("game.rec");
  put(record, "precious\n");
  std::string error;
  std::unique_ptr<GrowingFile> file = GrowingFile::begin(record, error);
  ASSERT_TRUE(file) << error;
  ASSERT_TRUE(file->append("# header\n", error));
  file->abandon();
  EXPECT_EQ(contents(record), "precious\n");
  EXPECT_EQ(listing(), std::vector<std::string>{"game.rec"});
  // A file that cannot be begun says which and why, in one line.
  for (const std::string& bad : {path("missing/game.rec"), dir_}) {
    EXPECT_FALSE(GrowingFile::begin(bad, error));
    EXPECT_NE(error.find(bad), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

TEST_F(FilesTest, AKilledGameLeavesTheOldFileBesideThePartialOneWhichIsKeptAfterward) {
  const std::string record = path("game.rec");
  put(record, "precious\n");
  const pid_t game = ::fork();
  if (game == 0) {
    std::string e;
    std::unique_ptr<GrowingFile> file = GrowingFile::begin(record, e);
    if (file && file->append("played so far\n", e)) ::kill(::getpid(), SIGKILL);
    ::_exit(1);
  }
  ASSERT_GT(game, 0);
  int status = 0;
  ::waitpid(game, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(contents(record), "precious\n");
  EXPECT_EQ(contents(files::temporary_of(record, game)), "played so far\n");

  // The next record of the same file keeps the part as game.rec.partial-STAMP.
  std::string error;
  std::unique_ptr<GrowingFile> next = GrowingFile::begin(record, error);
  ASSERT_TRUE(next) << error;
  next->abandon();
  const std::vector<std::string> names = listing();
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], "game.rec");
  EXPECT_TRUE(names[1].starts_with("game.rec.partial-")) << names[1];
  EXPECT_EQ(contents(path(names[1])), "played so far\n");
}

TEST_F(FilesTest, ARecordWhoseFileWasDeletedSaysSoAndReplacesNothing) {
  const std::string record = path("game.rec");
  put(record, "precious\n");
  std::string error;
  std::unique_ptr<GrowingFile> file = GrowingFile::begin(record, error);
  ASSERT_TRUE(file && file->append("played\n", error)) << error;
  ASSERT_EQ(::unlink(file->writing_to().c_str()), 0);
  put(file->writing_to(), "another's\n");  // and something else under its name
  EXPECT_FALSE(file->finish(error));
  EXPECT_NE(error.find("was deleted"), std::string::npos) << error;
  EXPECT_NE(error.find(record), std::string::npos) << error;
  EXPECT_EQ(contents(record), "precious\n");
}

TEST_F(FilesTest, AWriteThatFailsEndsTheRecordTheTemporaryGoesAndTheFileStays) {
  const std::string record = path("game.rec");
  put(record, "precious\n");
  // A disk that fills up, as a file size limit makes it.
  struct rlimit before {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  const auto old_handler = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = before;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error, again;
  std::unique_ptr<GrowingFile> file = GrowingFile::begin(record, error);
  ASSERT_TRUE(file) << error;
  const std::string lines(3000, 'x');
  EXPECT_TRUE(file->append(lines, error)) << error;
  const bool second = file->append(lines, error);
  ::setrlimit(RLIMIT_FSIZE, &before);
  ::signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(second);
  EXPECT_EQ(error, "cannot write " + record + ": File too large");
  EXPECT_FALSE(file->append("more\n", again));
  EXPECT_EQ(again, error);
  EXPECT_FALSE(file->finish(again));
  EXPECT_EQ(contents(record), "precious\n");
  EXPECT_EQ(listing(), std::vector<std::string>{"game.rec"});

  // A device is written directly, and says the same.
  file = GrowingFile::begin("/dev/full", error);
  ASSERT_TRUE(file) << error;
  EXPECT_TRUE(file->direct());
  EXPECT_FALSE(file->append("line\n", error));
  EXPECT_EQ(error, "cannot write /dev/full: No space left on device");
}

TEST_F(FilesTest, AFifoIsWrittenOnceItHasAReaderAndTheWaitForOneEndsAtAStop) {
  const std::string fifo = path("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string error = "unset";
  {
    Stop stop;
    std::thread stopper([&stop] {
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      stop.now();
    });
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(GrowingFile::begin(fifo, error, stop.fds[0]));
    EXPECT_EQ(error, "");  // no failure: the end was asked for
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    stopper.join();
  }
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  std::unique_ptr<GrowingFile> file = GrowingFile::begin(fifo, error);
  ASSERT_TRUE(file) << error;
  EXPECT_TRUE(file->direct());
  ASSERT_TRUE(file->append("key 13\n", error) && file->put_in_place("# ignored\n", error)) << error;
  char got[32] = {};
  EXPECT_EQ(::read(reader, got, sizeof got), 7);
  EXPECT_STREQ(got, "key 13\n");
  EXPECT_TRUE(file->finish(error)) << error;
  ::close(reader);
}

TEST_F(FilesTest, ARecordThroughALinkReplacesTheFileTheLinkNames) {
  const std::string real = path("real.rec"), link = path("link.rec");
  put(real, "old\n");
  ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
  std::string error;
  std::unique_ptr<GrowingFile> file = GrowingFile::begin(link, error);
  ASSERT_TRUE(file && file->append("new\n", error) && file->finish(error)) << error;
  EXPECT_TRUE(files_test::fs::is_symlink(link));
  EXPECT_EQ(contents(real), "new\n");
}

TEST_F(FilesTest, AnInputWaitingOnAFifoEndsAtAStopAndAFileReadsAgain) {
  const std::string fifo = path("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string error;
  const auto all = [](files::InputFile& in) {
    return std::string(std::istreambuf_iterator<char>(&in), std::istreambuf_iterator<char>());
  };
  {
    Stop stop;
    std::unique_ptr<files::InputFile> in = files::InputFile::open(fifo, error, stop.fds[0]);  // no writer yet: no wait
    ASSERT_TRUE(in) << error;
    EXPECT_FALSE(in->regular());
    std::thread stopper([&stop] {
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      stop.now();
    });
    EXPECT_EQ(all(*in), "");
    EXPECT_TRUE(in->stopped());
    stopper.join();
  }
  {
    // What a writer sends arrives, and its leaving ends the stream.
    Stop never;
    std::unique_ptr<files::InputFile> in = files::InputFile::open(fifo, error, never.fds[0]);
    ASSERT_TRUE(in) << error;
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::write(writer, "screen\n", 7), 7);
    ::close(writer);
    EXPECT_EQ(all(*in), "screen\n");
    EXPECT_FALSE(in->stopped());
  }
  put(path("game.rec"), "click Button1\n");
  std::unique_ptr<files::InputFile> in = files::InputFile::open(path("game.rec"), error);
  ASSERT_TRUE(in && in->regular()) << error;
  EXPECT_EQ(all(*in), "click Button1\n");
  ASSERT_TRUE(in->rewind());
  EXPECT_EQ(all(*in), "click Button1\n");
  EXPECT_FALSE(files::InputFile::open(dir_, error));
  EXPECT_EQ(error, dir_ + " cannot be read: it is a folder");
  EXPECT_FALSE(files::InputFile::open(path("none"), error));
  EXPECT_EQ(error, path("none") + " cannot be read: No such file or directory");
}

}  // namespace
