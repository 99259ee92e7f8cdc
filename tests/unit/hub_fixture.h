// A game taken through the splash and the hero selection onto the hub.
#pragma once

#include <string>
#include <vector>

#include "game_fixture.h"

struct HubFixture : GameFixture {
  // Plays the splash and picks the class of radio button 1..3.
  void start_as(int radio) {
    click("Button1");
    click("RadioButton" + std::to_string(radio));
    click("Button1");
  }
  ui::Component& hub(std::string_view component) { return at("Form3", component); }
  // Puts the hub's hero at (left, top) and presses `key`.
  void press_at(std::int32_t left, std::int32_t top, int key) {
    hub("Image1").left = left;
    hub("Image1").top = top;
    ui.key_down(key);
  }
  // The texts of a set of status panels, in the order they are written.
  static std::vector<std::string> texts(const std::vector<ui::Component*>& panels) {
    std::vector<std::string> out;
    for (const ui::Component* p : panels) out.push_back(p->caption);
    return out;
  }
  std::string showing() const { return ui.active() ? ui.active()->name() : "none"; }
};
