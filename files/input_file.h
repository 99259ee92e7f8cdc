// A file, a FIFO or a terminal read as a stream that an ending signal can always interrupt.
#pragma once

#include <stdexcept>
#include <memory>
#include <streambuf>
#include <string>
#include <vector>

namespace files {

struct ReadFailure : std::runtime_error {
  using std::runtime_error::runtime_error;  // the reason alone: "Input/output error"
};

// Bytes as they come: from a regular file at once, from a FIFO, a terminal
// or a device whenever they arrive. Every wait for them also watches a stop
// descriptor (an ending signal's), and ends the stream when it turns
// readable. A read that fails throws ReadFailure with the reason (as the
// standard file streams' buffers throw), for the reader to say.
class InputFile final : public std::streambuf {
 public:
  // Opens `path` for reading without waiting (a FIFO is open before it has a
  // writer); none, with `error` naming the file and the reason, where it
  // cannot be opened or is a folder. `stop_fd` is -1 for none.
  static std::unique_ptr<InputFile> open(const std::string& path, std::string& error, int stop_fd = -1);
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile() override;

  // A regular file: it holds what it holds, and can be read again.
  bool regular() const { return regular_; }
  // Back to the first byte of a regular file; false for anything else.
  bool rewind();
  // The stream ended because the stop descriptor turned readable.
  bool stopped() const { return stopped_; }

 protected:
  int_type underflow() override;

 private:
  InputFile(int fd, bool regular, int stop_fd);

  int fd_;
  bool regular_;
  int stop_fd_;
  bool stopped_ = false;
  std::vector<char> buffer_;
};

}  // namespace files
