// The desktop's save: the file "save" in the game's data folder, its backup "save.bak", bad ones set aside beside them.
#pragma once

#include <string>

#include "files/folders.h"
#include "saves/store.h"

namespace saves {

class FileStore final : public Store {
 public:
  // The save in `folder`, which is made when the first save is written.
  explicit FileStore(std::string folder);
  // The save in the XDG data folder ($XDG_DATA_HOME/orbovarn, or
  // ~/.local/share/orbovarn); none, with `error`, when neither is set.
  static std::optional<FileStore> in_data_folder(std::string& error, const files::Environment& env = {});

  std::string where(Which which) const override;
  Found read(Which which, std::string& bytes, std::string& error) override;
  bool write(std::string_view bytes, std::string& error) override;
  std::optional<std::string> set_aside(Which which, std::string& error) override;
  bool clear(std::string& error) override;

  const std::string& folder() const { return folder_; }

 private:
  std::string folder_, save_;
};

// No folder to keep the save in (neither XDG_DATA_HOME nor HOME is set):
// nothing to read, and every write fails with the reason.
class NoFolder final : public Store {
 public:
  explicit NoFolder(std::string why) : why_(std::move(why)) {}
  std::string where(Which) const override { return "nowhere"; }
  Found read(Which, std::string&, std::string&) override { return Found::Nothing; }
  bool write(std::string_view, std::string& error) override {
    error = why_;
    return false;
  }
  std::optional<std::string> set_aside(Which, std::string& error) override {
    error = why_;
    return std::nullopt;
  }
  bool clear(std::string&) override { return true; }

 private:
  std::string why_;
};

// Reads a save file whole, with the bound a save has: Unreadable, with
// `error`, for anything but a regular file of at most kLargestSave bytes.
Store::Found read_save_file(const std::string& path, std::string& bytes, std::string& error);

}  // namespace saves
