// A record written to a file as the game is played: streamed beside its target, put in place when the game ends or when asked, a failed write said at once.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "files/growing_file.h"

namespace session {

// The file keeps what it held until the record is put in place
// (files::GrowingFile): a game that cannot start leaves it untouched, a
// crash leaves it beside the partial record. A write that fails is told at
// once, once; the game plays on and nothing more is recorded.
class RecordFile {
 public:
  // Begins the record at `path`. None when it cannot: `error` says which
  // file and why, or is empty when `stop_fd` (an ending signal's; -1 for
  // none) ended the wait for a FIFO's reader.
  static std::unique_ptr<RecordFile> begin(const std::string& path, std::string& error, int stop_fd = -1);

  // Where the record's lines go.
  std::ostream& stream() { return stream_; }
  // Hears, once, of the first write that failed: why, in one line, and
  // whether the file keeps what it held before the game (a file written
  // over) or is written directly (a device, a FIFO).
  void on_failure(std::function<void(const std::string& why, bool kept)> told) { told_ = std::move(told); }

  // Makes what is written so far, with `ending` after it, durable and in
  // place of the file, and goes on recording after it (the saved game's
  // autosave calls this at each of its points). False where the record is
  // not in place: a failed write was told already.
  bool keep(std::string_view ending);
  // The game has ended and its record is written: it goes in place. False
  // where it is not whole in place, with `error` saying why unless a failed
  // write was told already.
  bool finish(std::string& error);
  // The game never started: the file stays as it was.
  void abandon() { file_->abandon(); }

  bool failed() const { return file_->failed(); }

 private:
  // The lines as the writer flushes them, each flush one append.
  class Bytes final : public std::streambuf {
   public:
    explicit Bytes(RecordFile& owner) : owner_(owner) {}

   protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

   private:
    RecordFile& owner_;
    std::string pending_;
  };

  explicit RecordFile(std::unique_ptr<files::GrowingFile> file);
  void append(std::string_view bytes);
  void tell(const std::string& why);

  std::unique_ptr<files::GrowingFile> file_;
  Bytes bytes_{*this};
  std::ostream stream_{&bytes_};
  std::function<void(const std::string&, bool)> told_;
  bool told_once_ = false;
};

}  // namespace session
