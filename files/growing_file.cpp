// Streaming into a temporary, renaming it over the target when asked, and going on in a copy of what was placed.
#include "files/growing_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>

#include "files/folders.h"
#include "files/set_aside.h"
#include "files/temporary.h"

namespace files {
namespace {

// A FIFO opened for writing without a reader fails at once: tried again this
// often, so an ending signal is heard meanwhile.
constexpr int kReaderPollMs = 100;

bool stop_asked(int stop_fd, int timeout_ms) {
  if (stop_fd < 0) {
    ::poll(nullptr, 0, timeout_ms);
    return false;
  }
  pollfd stop{stop_fd, POLLIN, 0};
  return ::poll(&stop, 1, timeout_ms) > 0 && (stop.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

// Opens a FIFO or a device to write into directly; -1 with errno set, or -1
// with errno 0 when `stop_fd` ended the wait for a reader.
int open_directly(const std::string& path, bool fifo, int stop_fd) {
  if (!fifo) return ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  for (;;) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0) {
      // Once read, a record's lines wait for the reader rather than being lost.
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
      return fd;
    }
    if (errno != ENXIO && errno != EINTR) return -1;
    if (stop_asked(stop_fd, kReaderPollMs)) {
      errno = 0;
      return -1;
    }
  }
}

// Copies the first `size` bytes of `from` to the current end of `to`.
bool copy_start(int from, int to, long long size) {
  char buffer[65536];
  for (off_t at = 0; at < size;) {
    const std::size_t want = static_cast<std::size_t>(std::min<long long>(size - at, sizeof buffer));
    const ssize_t n = ::pread(from, buffer, want, at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;  // shorter than what was written into it
      return false;
    }
    if (!write_all(to, {buffer, static_cast<std::size_t>(n)})) return false;
    at += n;
  }
  return true;
}

}  // namespace

GrowingFile::GrowingFile(std::string path, std::string target, std::string temporary, int fd, unsigned mode)
    : path_(std::move(path)), target_(std::move(target)), temporary_(std::move(temporary)), fd_(fd), mode_(mode) {}

GrowingFile::~GrowingFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::unique_ptr<GrowingFile> GrowingFile::begin(const std::string& path, std::string& error, int stop_fd) {
  error.clear();
  std::string target = path;
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    // The file the link names is replaced, not the link.
    if (char* real = ::realpath(path.c_str(), nullptr)) {
      target = real;
      std::free(real);
    }
  }
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) {
    error = "cannot write " + path + ": it is a folder";
    return nullptr;
  }
  if (exists && !S_ISREG(st.st_mode)) {
    const int fd = open_directly(target, S_ISFIFO(st.st_mode), stop_fd);
    if (fd < 0) {
      if (errno != 0) error = "cannot write " + path + ": " + reason(errno);
      return nullptr;
    }
    return std::unique_ptr<GrowingFile>(new GrowingFile(path, target, "", fd, 0));
  }
  // What a game killed while writing this file left is part of a game: kept.
  for (const std::string& leftover : leftovers_of(target)) {
    std::string ignored;
    move_to_free_name(leftover, target + ".partial-" + utc_stamp(std::time(nullptr)), ignored);
  }
  std::string temporary = temporary_of(target, ::getpid());
  const int fd = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) {
    error = "cannot write " + path + ": " + reason(errno);
    return nullptr;
  }
  // A file written over keeps its permissions; a new one gets the umask's.
  unsigned mode = 0;
  if (exists) {
    mode = st.st_mode & 07777;
  } else {
    struct stat made {};
    if (::fstat(fd, &made) == 0) mode = made.st_mode & 07777;
  }
  if (exists) ::fchmod(fd, static_cast<mode_t>(mode));
  return std::unique_ptr<GrowingFile>(new GrowingFile(path, target, std::move(temporary), fd, mode));
}

bool GrowingFile::fail(const std::string& why, std::string& error, bool keep_temporary) {
  failed_ = true;
  error_ = why;
  error = why;
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!direct() && !keep_temporary) ::unlink(temporary_.c_str());
  return false;
}

bool GrowingFile::append(std::string_view bytes, std::string& error) {
  if (failed_) {
    error = error_;
    return false;
  }
  if (!write_all(fd_, bytes)) return fail("cannot write " + path_ + ": " + reason(errno), error);
  written_ += static_cast<long long>(bytes.size());
  return true;
}

bool GrowingFile::place(std::string& error) {
  if (::fsync(fd_) != 0) return fail("cannot write " + path_ + ": " + reason(errno), error);
  // Deleted while it was written (by the player, a cleaner): the bytes live
  // only in this descriptor, and renaming whatever has the name now would be wrong.
  struct stat open_one {}, named {};
  if (::fstat(fd_, &open_one) != 0 || open_one.st_nlink == 0 || ::stat(temporary_.c_str(), &named) != 0 ||
      named.st_ino != open_one.st_ino || named.st_dev != open_one.st_dev) {
    failed_ = true;
    error = error_ = path_ + " cannot be put in place: " + temporary_ + ", which it was written into, was deleted";
    ::close(fd_);
    fd_ = -1;
    return false;
  }
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    // Whole but not in place: where it is, rather than nowhere.
    return fail("cannot put " + path_ + " in place: " + reason(errno) + "; it is kept as " + temporary_, error, true);
  }
  if (!sync_folder(split_path(target_).folder)) {
    // In place; only its surviving a power cut is in doubt.
    error = "cannot flush the folder of " + path_ + ": " + reason(errno);
    return false;
  }
  return true;
}

bool GrowingFile::put_in_place(std::string_view ending, std::string& error) {
  if (failed_) {
    error = error_;
    return false;
  }
  if (direct()) return true;
  if (!write_all(fd_, ending)) return fail("cannot write " + path_ + ": " + reason(errno), error);
  const int placed = fd_;
  if (!place(error)) return false;
  // The next temporary starts as the placed file did, without its ending.
  fd_ = ::open(temporary_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd_ < 0) {
    const int why = errno;
    ::close(placed);
    return fail("cannot write " + path_ + ": " + reason(why), error);
  }
  ::fchmod(fd_, static_cast<mode_t>(mode_));
  const bool copied = copy_start(placed, fd_, written_);
  const int why = errno;
  ::close(placed);
  if (!copied) return fail("cannot write " + path_ + ": " + reason(why), error);
  return true;
}

bool GrowingFile::finish(std::string& error) {
  if (failed_) {
    error = error_;
    return false;
  }
  if (direct()) {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) return fail("cannot write " + path_ + ": " + reason(errno), error);
    return true;
  }
  const bool placed = place(error);
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  failed_ = true;  // nothing more is written
  error_ = "cannot write " + path_ + ": it is finished";
  return placed;
}

void GrowingFile::abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!direct() && !failed_) ::unlink(temporary_.c_str());
  failed_ = true;
  error_ = "cannot write " + path_ + ": it was given up";
}

}  // namespace files
