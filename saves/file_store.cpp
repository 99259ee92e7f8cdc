// The save's files: read with a bound, written atomically with a backup, set aside and cleared.
#include "saves/file_store.h"

#include <unistd.h>

#include <cerrno>
#include <utility>

#include "files/read_bounded.h"
#include "files/set_aside.h"
#include "files/write_atomically.h"
#include "saves/save_format.h"

namespace saves {

// Keeps a saved game and its backup as two files in one folder. The member functions get both
// paths from where(), reading goes through a single size bound, and writing makes the folder
// first, so a store that is only read creates nothing. Failures come back in the return value.
Store::Found read_save_file(const std::string& path, std::string& bytes, std::string& error) {
  switch (files::read_bounded(path, kLargestSave, bytes, error)) {
    case files::Read::Ok: return Store::Found::Bytes;
    case files::Read::Missing: return Store::Found::Nothing;
    default: return Store::Found::Unreadable;
  }
}

// folder_ is declared before save_, so it is already set when save_ is built from it; the
// parameter has been moved from by then.
FileStore::FileStore(std::string folder) : folder_(std::move(folder)), save_(folder_ + "/save") {}

std::optional<FileStore> FileStore::in_data_folder(std::string& error, const files::Environment& env) {
  std::optional<std::string> folder = files::data_folder(error, env);
  if (!folder) return std::nullopt;
  return FileStore(std::move(*folder));
}

std::string FileStore::where(Which which) const {
  return which == Which::Save ? save_ : files::backup_of(save_);
}

Store::Found FileStore::read(Which which, std::string& bytes, std::string& error) {
  return read_save_file(where(which), bytes, error);
}

bool FileStore::write(std::string_view bytes, std::string& error) {
  if (!files::make_folders(folder_, error)) return false;
  return files::write_atomically(save_, bytes, error, {.keep_backup = true});
}

std::optional<std::string> FileStore::set_aside(Which which, std::string& error) {
  return files::set_aside(where(which), error);
}

bool FileStore::clear(std::string& error) {
  for (const Which which : {Which::Save, Which::Backup}) {
    const std::string path = where(which);
    // A file that is already gone counts as removed, so clearing twice succeeds. When the backup
    // cannot be removed, the save itself is already gone.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
      error = "cannot remove " + path + ": " + files::reason(errno);
      return false;
    }
  }
  return true;
}

}  // namespace saves
