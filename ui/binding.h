// Handlers bound to the rows of a layout once, and checked against it when the game is compiled.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>
#include <type_traits>

#include "ui/layout.h"

namespace ui {

// One handler of a screen: the name its layout rows give it and the member
// function of the screen's unit it runs, plain or with a fixed argument.
template <class Form>
struct Binding {
  using Unit = Form;

  std::string_view handler;
  void (Form::*plain)() = nullptr;
  void (Form::*with_arg)(int) = nullptr;
  int arg = 0;

  constexpr Binding() = default;
  constexpr Binding(std::string_view name, void (Form::*method)()) : handler(name), plain(method) {}
  constexpr Binding(std::string_view name, void (Form::*method)(int), int argument)
      : handler(name), with_arg(method), arg(argument) {}

  constexpr bool bound() const { return plain || with_arg; }
  void operator()(Form& form) const {
    if (plain) {
      (form.*plain)();
    } else {
      (form.*with_arg)(arg);
    }
  }
};

// A screen's layout with every row's binding, or none, found by `wire`.
template <class Form, std::size_t Rows>
struct Wiring {
  const ScreenDesign& screen;
  const Row (&rows)[Rows];
  std::array<Binding<Form>, Rows> of_row{};
};

// Reached only when a layout and its handlers disagree: none of them can run
// while the game compiles, so the compiler stops there. The screen's and the
// row's names are both the template's arguments, which GCC prints, and the
// function's, which Clang prints, so either compiler's message names them.
namespace wiring_fault {

// A name as a template argument (its first 63 characters).
struct Name {
  char text[64]{};
  consteval Name(std::string_view name) {
    for (std::size_t i = 0; i < name.size() && i + 1 < sizeof text; ++i) text[i] = name[i];
  }
};

void stop_compiling();  // not constexpr, and never defined

template <Name screen, Name row>
struct At {
  static constexpr bool a_row_names_a_handler_that_is_not_bound(std::string_view, std::string_view,
                                                                std::string_view /*handler*/) {
    return stop_compiling(), false;
  }
  static constexpr bool a_handler_is_bound_twice(std::string_view, std::string_view, std::string_view /*handler*/) {
    return stop_compiling(), false;
  }
  // `row` is the handler's name here.
  static constexpr bool a_handler_is_bound_that_no_row_names(std::string_view, std::string_view) {
    return stop_compiling(), false;
  }
};

}  // namespace wiring_fault

namespace wiring_detail {

template <class Bindings>
consteval std::size_t times_bound(std::string_view handler, const Bindings& bindings) {
  std::size_t n = 0;
  for (const auto& b : bindings) n += !handler.empty() && b.handler == handler;
  return n;
}

// The first row that names a handler not bound exactly once; Rows if none.
template <std::size_t Rows, class Bindings>
consteval std::size_t first_row_not_bound_once(const Row (&rows)[Rows], const Bindings& bindings) {
  for (std::size_t i = 0; i < Rows; ++i) {
    if (!rows[i].handler.empty() && times_bound(rows[i].handler, bindings) != 1) return i;
  }
  return Rows;
}

// The first binding with a handler name that no row gives; the count if none.
template <std::size_t Rows, class Bindings>
consteval std::size_t first_binding_no_row_names(const Row (&rows)[Rows], const Bindings& bindings) {
  std::size_t i = 0;
  for (const auto& b : bindings) {
    bool named = b.handler.empty();
    for (const Row& row : rows) named = named || row.handler == b.handler;
    if (!named) return i;
    ++i;
  }
  return i;
}

}  // namespace wiring_detail

// Gives every row of `screen`'s layout `rows` the binding its handler names.
// A row naming a handler that is not bound, a binding no row names, or a name
// bound twice does not compile, and the message names the screen and the row
// or handler. Bindings without a handler name are left out.
template <const ScreenDesign& screen, const auto& rows, const auto& bindings>
consteval auto wire() {
  using Form = typename std::remove_cvref_t<decltype(*std::begin(bindings))>::Unit;
  constexpr std::size_t kRows = std::size(rows);
  constexpr std::string_view kScreen = screen.name;

  constexpr std::size_t kRow = wiring_detail::first_row_not_bound_once(rows, bindings);
  if constexpr (kRow < kRows) {
    constexpr std::string_view kName = rows[kRow].name, kHandler = rows[kRow].handler;
    using Fault = wiring_fault::At<kScreen, kName>;
    if constexpr (wiring_detail::times_bound(kHandler, bindings) == 0) {
      static_assert(Fault::a_row_names_a_handler_that_is_not_bound(kScreen, kName, kHandler));
    } else {
      static_assert(Fault::a_handler_is_bound_twice(kScreen, kName, kHandler));
    }
  }
  constexpr std::size_t kBinding = wiring_detail::first_binding_no_row_names(rows, bindings);
  if constexpr (kBinding < std::size(bindings)) {
    constexpr std::string_view kHandler = bindings[kBinding].handler;
    static_assert(wiring_fault::At<kScreen, kHandler>::a_handler_is_bound_that_no_row_names(kScreen, kHandler));
  }

  Wiring<Form, kRows> w{screen, rows};
  for (std::size_t i = 0; i < kRows; ++i) {
    for (const Binding<Form>& b : bindings) {
      if (!rows[i].handler.empty() && b.handler == rows[i].handler) w.of_row[i] = b;
    }
  }
  return w;
}

}  // namespace ui
