// The record's stream over a growing file, and the one word said when it cannot be written.
#include "frontend/session/record_file.h"

namespace session {

std::unique_ptr<RecordFile> RecordFile::begin(const std::string& path, std::string& error, int stop_fd) {
  std::unique_ptr<files::GrowingFile> file = files::GrowingFile::begin(path, error, stop_fd);
  if (!file) return nullptr;
  return std::unique_ptr<RecordFile>(new RecordFile(std::move(file)));
}

RecordFile::RecordFile(std::unique_ptr<files::GrowingFile> file) : file_(std::move(file)) {}

void RecordFile::tell(const std::string& why) {
  if (told_once_) return;
  told_once_ = true;
  if (told_) told_(why, !file_->direct());
}

void RecordFile::append(std::string_view bytes) {
  if (bytes.empty() || file_->failed()) return;
  std::string error;
  if (!file_->append(bytes, error)) tell(error);
}

RecordFile::Bytes::int_type RecordFile::Bytes::overflow(int_type ch) {
  if (!traits_type::eq_int_type(ch, traits_type::eof())) pending_ += traits_type::to_char_type(ch);
  return traits_type::not_eof(ch);
}

std::streamsize RecordFile::Bytes::xsputn(const char* s, std::streamsize n) {
  pending_.append(s, static_cast<std::size_t>(n));
  return n;
}

int RecordFile::Bytes::sync() {
  // A failed write is the file's business: the stream stays good, so the
  // game and its writer go on as if nothing happened.
  owner_.append(pending_);
  pending_.clear();
  return 0;
}

bool RecordFile::keep(std::string_view ending) {
  stream_.flush();
  if (file_->failed()) return false;
  std::string error;
  if (file_->put_in_place(ending, error)) return true;
  tell(error);
  return false;
}

bool RecordFile::finish(std::string& error) {
  error.clear();
  stream_.flush();
  if (told_once_) return false;
  return file_->finish(error);
}

}  // namespace session
