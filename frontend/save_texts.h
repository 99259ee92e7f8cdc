// The texts saved games add to what the player sees, kept together in one place: the start's choice and the page's sentences.
#pragma once

#include <string_view>

namespace frontend::save_texts {

// The choice over the title screen when a saved game is there.
inline constexpr std::string_view kChoiceTitle = "Сохранённая игра";
inline constexpr std::string_view kContinue = "Продолжить игру";
inline constexpr std::string_view kNewGame = "Новая игра";

// The page's one sentence when its saved game could not be used or kept.
inline constexpr std::string_view kBadSaveSetAside =
    "Сохранённая игра повреждена: она отложена в сторону, и предложена игра, сохранённая перед ней.";
inline constexpr std::string_view kBadSaveNewGame =
    "Сохранённая игра повреждена: она отложена в сторону, и начата новая игра.";
inline constexpr std::string_view kBadSaveKept =
    "Сохранённая игра повреждена, и её не удалось отложить: чтобы не стереть её, эта игра не сохраняется.";
inline constexpr std::string_view kCannotSave = "Игру не удаётся сохранить в этом браузере: в его хранилище нет места "
                                                "или оно закрыто для страницы.";
inline constexpr std::string_view kFileNotASave = "Этот файл не сохранённая игра orbovarn, или он повреждён.";

}  // namespace frontend::save_texts
