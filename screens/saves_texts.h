#pragma once
// The saved games' words (screens/saves.cpp), the full game's; the demo
// edition sets its own where they differ.

#include "platform/cp866.h"
#include "screens/text_table.h"

// clang-format off
#define TORV_SAVES_TEXTS(TEXT, SIZE, LINES)                                                      \
    /* Saving. */                                                                                \
    TEXT(SavePrompt, "Номер записываемой игры "_cp)                                              \
    TEXT(NotSaved, "Ошибка. Игра не записана."_cp)                                               \
    TEXT(Saved, " Игра записана успешно."_cp)                                                    \
    /* Loading. */                                                                               \
    TEXT(LoseGame, "Текущая игра будет потеряна! Продолжать?"_cp)                                \
    TEXT(LoadPrompt, "Номер загружаемой игры "_cp)                                               \
    TEXT(NoAccess, "Нет доступа к записанной игре.   "_cp)                                       \
    TEXT(Altered, "Извините, системные данные в этом файле изменены...   "_cp)                   \
    TEXT(Restored, "Игра восстановлена успешно.   "_cp)                                          \
    /* A game of another model: its lines end in the command that loads it, */                  \
    /* "и наберите : TORV.EXE /M=other.dat 12". */                                               \
    TEXT(OtherModelTitle, "Ошибка"_cp)                                                           \
    LINES(OtherModel, " ", " Модель этой игры не совпадает с текущей моделью."_cp,                \
          "Для загрузки игры из этого файла выйдите из программы,"_cp)                           \
    TEXT(OtherModelCommand, "и наберите : TORV.EXE /M="_cp)                                      \
    /* The saved games listed beside the number box: a row a game under the */                  \
    /* head, each column as wide as its size (in characters); a file that */                     \
    /* does not read stands with its number and the words for it. */                              \
    TEXT(ListTitle, "Записанные игры"_cp)                                                        \
    TEXT(ListHead, " Номер Игрок                Дата           Город          Наличные"_cp)        \
    SIZE(ListNumberWidth, 6)                                                                     \
    SIZE(ListPlayerWidth, 21)                                                                    \
    SIZE(ListDateWidth, 15)                                                                      \
    SIZE(ListCityWidth, 15)                                                                      \
    SIZE(ListColumns, 76) /* a row cut at the window's edge */                                   \
    TEXT(ListUnreadable, "файл не читается"_cp)                                                  \
    TEXT(ListNone, " Записанных игр нет."_cp)                                                    \
    TEXT(ListMore, " ... и еще записанных игр: "_cp)                                            \
    /* The list's first line under the start's name prompt. */                                   \
    TEXT(LoadAtStart, " F3 или щелчок по этой строке - загрузить одну из записанных игр"_cp)
// clang-format on

TORV_TEXT_TABLE(SavesTexts, TORV_SAVES_TEXTS)
