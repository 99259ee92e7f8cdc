// The player's settings as a settings file holds them: "key=value" lines, each setting once, comments kept out.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace settings {

class Settings {
 public:
  // Every setting at its default.
  Settings() = default;
  // The settings a file's text holds; none, with `error` naming the line and
  // why, for a text that is no settings file. A setting this game does not
  // know (a newer game's) is kept as it is.
  static std::optional<Settings> parse(std::string_view text, std::string& error);
  // The text of a settings file that parses back to these settings.
  std::string text() const;

  // Whether the player has closed the card that teaches the game.
  bool guide_read() const;
  void set_guide_read(bool read);
  // The language the player chose for the game's texts; empty for the environment's.
  std::string language() const;
  void set_language(std::string_view code);
  // The music's and the effects' volumes, 0 to 100 (100 when not set), and
  // whether the sound is off.
  int music_volume() const;
  void set_music_volume(int percent);
  int effects_volume() const;
  void set_effects_volume(int percent);
  bool muted() const;
  void set_muted(bool muted);

  // Whether the game starts filling the screen.
  bool fullscreen() const;
  void set_fullscreen(bool on);
  // Whether what happens shows without motion; none while the player has
  // not chosen, leaving it to the system's wish.
  std::optional<bool> reduced_motion() const;
  void set_reduced_motion(bool on);
  // The keys (virtual-key codes, 0 for an empty place) that walk in a
  // direction ("up", "down", "left", "right"); none while the player has not
  // bound them.
  using WalkKeys = std::array<int, 2>;
  std::optional<WalkKeys> walk_keys(std::string_view direction) const;
  void set_walk_keys(std::string_view direction, const WalkKeys& keys);

  // Any setting by its key; none when it is not set.
  std::optional<std::string> get(std::string_view key) const;
  void set(std::string_view key, std::string_view value);

  friend bool operator==(const Settings&, const Settings&) = default;

 private:
  std::vector<std::pair<std::string, std::string>> values_;  // in the order written
};

}  // namespace settings
