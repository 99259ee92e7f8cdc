// The screens one screen opens or sends the hero to, by role; the game fills them in as it creates them.
#pragma once

struct TForm2;
struct TForm3;
struct TForm4;
struct TForm5;
struct TForm6;
struct TForm11;
struct TForm12;
struct TForm13;

// Only the screens another screen reaches directly; the rules reach the arenas
// through rules::World. A screen's .cpp includes the headers of those it uses.
struct Places {
  TForm2* selection = nullptr;
  TForm3* hub = nullptr;
  TForm4* characteristics = nullptr;
  TForm5* warriors = nullptr;    // the hub's right portal
  TForm6* scorpions = nullptr;   // the hub's left portal
  TForm11* final_boss = nullptr;  // the hub's middle portal
  TForm12* credits = nullptr;
  TForm13* help = nullptr;
};
