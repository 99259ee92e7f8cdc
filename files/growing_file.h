// A file written as it grows and put in place only whole: streamed into a temporary beside its target, renamed over it when done.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace files {

// A record of a game is written line by line for as long as the game runs;
// `path` keeps what it held until the writing is put in place, so a failed
// start leaves it untouched and a crash leaves it beside a partial file.
class GrowingFile {
 public:
  // Begins writing `path`: into its temporary (temporary_of), or, for a
  // target that is no regular file (a terminal, a FIFO, /dev/null), into the
  // target itself. A FIFO is waited for until a reader opens it or `stop_fd`
  // (-1 for none) turns readable. Temporaries of `path` left by a killed
  // writer are kept as `path.partial-STAMP` (utc_stamp), never deleted. None
  // when writing cannot begin: `error` says which file and why, or is empty
  // when `stop_fd` ended the wait.
  static std::unique_ptr<GrowingFile> begin(const std::string& path, std::string& error, int stop_fd = -1);
  GrowingFile(const GrowingFile&) = delete;
  GrowingFile& operator=(const GrowingFile&) = delete;
  // A temporary not yet put in place stays, as a crash would leave it.
  ~GrowingFile();

  // Adds `bytes` at the end. False, with `error`, once a write has failed:
  // nothing more is written, the temporary goes at once (its space may be
  // what the disk lacks) and the target stays as it was.
  bool append(std::string_view bytes, std::string& error);
  // What is written so far, with `ending` after it, flushed to the disk and
  // renamed over the target, its folder flushed too; the writing then goes on
  // in a fresh temporary from what was written so far, `ending` left out.
  // Written directly, nothing can be taken back: `ending` is left out there
  // and nothing is done. False, with `error`, as append, or where the
  // temporary was deleted (nothing is put in place then).
  bool put_in_place(std::string_view ending, std::string& error);
  // The end: what is written is put in place as it is, and nothing more is
  // written.
  bool finish(std::string& error);
  // Gives up: the temporary goes, the target stays as it was.
  void abandon();

  bool failed() const { return failed_; }
  bool direct() const { return temporary_.empty(); }
  // What is being written: the temporary, or the target where written directly.
  const std::string& writing_to() const { return direct() ? path_ : temporary_; }

 private:
  GrowingFile(std::string path, std::string target, std::string temporary, int fd, unsigned mode);
  bool fail(const std::string& why, std::string& error, bool keep_temporary = false);
  // Renames the temporary over the target once it is flushed and still there.
  bool place(std::string& error);

  std::string path_;       // as given
  std::string target_;     // where it ends: `path_` with a symbolic link followed
  std::string temporary_;  // empty: written directly
  int fd_;
  unsigned mode_;          // the permissions the target ends with
  long long written_ = 0;  // bytes appended so far
  bool failed_ = false;
  std::string error_;
};

}  // namespace files
