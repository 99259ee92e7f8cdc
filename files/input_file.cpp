// Reading with poll: the input and the stop descriptor watched together, so no read waits past an end.
#include "files/input_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/folders.h"

namespace files {
namespace {

constexpr std::size_t kChunk = 64 * 1024;

}  // namespace

InputFile::InputFile(int fd, bool regular, int stop_fd) : fd_(fd), regular_(regular), stop_fd_(stop_fd), buffer_(kChunk) {}

InputFile::~InputFile() { ::close(fd_); }

std::unique_ptr<InputFile> InputFile::open(const std::string& path, std::string& error, int stop_fd) {
  // Without blocking: a FIFO would wait here for a writer, deaf to everything.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    error = path + " cannot be read: " + reason(errno);
    return nullptr;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    error = path + " cannot be read: " + reason(errno);
    ::close(fd);
    return nullptr;
  }
  if (S_ISDIR(st.st_mode)) {
    error = path + " cannot be read: it is a folder";
    ::close(fd);
    return nullptr;
  }
  return std::unique_ptr<InputFile>(new InputFile(fd, S_ISREG(st.st_mode), stop_fd));
}

bool InputFile::rewind() {
  if (!regular_ || ::lseek(fd_, 0, SEEK_SET) != 0) return false;
  setg(nullptr, nullptr, nullptr);
  stopped_ = false;
  return true;
}

InputFile::int_type InputFile::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  for (;;) {
    // Waiting, on the input and the end together. A FIFO that never had a
    // writer shows nothing until one comes; one whose writer left shows POLLHUP.
    pollfd watch[2] = {{fd_, POLLIN, 0}, {stop_fd_, POLLIN, 0}};
    const int n = ::poll(watch, stop_fd_ >= 0 ? 2 : 1, -1);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw ReadFailure(reason(errno));
    }
    if (stop_fd_ >= 0 && watch[1].revents != 0) {
      stopped_ = true;
      return traits_type::eof();
    }
    if (watch[0].revents == 0) continue;
    const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
    if (got > 0) {
      setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
      return traits_type::to_int_type(*gptr());
    }
    if (got == 0) return traits_type::eof();
    if (errno == EINTR || errno == EAGAIN) continue;
    throw ReadFailure(reason(errno));
  }
}

}  // namespace files
