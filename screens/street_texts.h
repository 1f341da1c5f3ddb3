#pragma once
// The street's words and sizes (screens/street.cpp): the main window, the
// sound switch, the credits, the exit menu with its report, and the help
// with the guide's key lines; the full game's, the demo edition sets its
// own where they differ.

#include "platform/cp866.h"
#include "screens/text_table.h"
#include "toolkit/window.h"

// clang-format off
#define TORV_STREET_TEXTS(TEXT, SIZE, LINES)                                                         \
    TEXT(Title, "ИГРА \"ТОРВЕЛ\". Серия \"Фартовия\""_cp)                                            \
    TEXT(SoundOn, "   Звук включен."_cp)                                                             \
    TEXT(SoundOff, "   Звук выключен."_cp)                                                           \
    /* The status line under the street view, its parts in this order: */                         \
    /* "г. Фартовск   январь 1991, неделя 1   Наличные: 100000   Лоты: 0/10". */                      \
    TEXT(StatusCity, "г. "_cp)                                                                       \
    TEXT(StatusWeek, ", неделя "_cp)                                                                 \
    TEXT(StatusCash, "Наличные: "_cp)                                                                \
    TEXT(StatusLots, "Лоты: "_cp)                                                                    \
    TEXT(StatusGap, "   ")                                                                           \
    /* The credits: their lines, then the telephone, then the lines after it. */                    \
    TEXT(CreditsTitle, "\"Торвел\", версия 1.5"_cp)                                                  \
    SIZE(CreditsHeight, 230)                                                                         \
    SIZE(CreditsSave, PCXSave) /* how the screen under the credits is kept */                        \
    LINES(Credits, " ", "           Группа программистов \"Фарт-Софт\""_cp, " ",                     \
          " Идея                - Т. Брокеров"_cp,                                                   \
          " Программисты        - А. Сметанин, В. Ковригин,"_cp,                                     \
          "                       Г. Лотков, Д. Пеньков"_cp,                                         \
          " Графика             - Е. Кистенев"_cp,                                                   \
          " Консультант         - Ж. Оптовиков"_cp,                                                  \
          " Менеджер            - З. Купюрин"_cp, " ",                                               \
          " 440031, г. Фартовск, ул. Гостиный ряд, д. 7"_cp)                                        \
    TEXT(Phone, " Телефон "_cp)                                                                      \
    /* Our own graphics platform is named: crediting a library the game */                          \
    /* does not use would be false. */                                                               \
    LINES(CreditsEnd, " ", " Программа разработана с использованием библиотеки ФАРТ-ГРАФ"_cp,        \
          " (графическая платформа группы \"Фарт-Софт\")"_cp)                                        \
    /* The exit menu, its help and its report. */                                                   \
    TEXT(ExitTitle, "Выход"_cp)                                                                      \
    LINES(ExitHelp, " ", "      записать игру"_cp, " ", " ", "      загрузить игру"_cp, " ", " ",     \
          "      напечатать отчет"_cp, " ", " ", "      закончить игру"_cp)                           \
    TEXT(ReportPrompt, "Номер файла для отчета "_cp)                                                 \
    TEXT(ReportWritten, "Отчет записан в файл "_cp)                                                  \
    TEXT(ReportNotWritten, "Отчет не записан в файл "_cp)                                            \
    TEXT(SaveOnEnd, "Записать Вашу игру на диск ?"_cp)                                               \
    /* The help: the icons' page, then the guide's pages; the key line under */                     \
    /* each, the guide's with the page's number "3/7" at its end. */                                 \
    TEXT(HelpTitle, "Помощь"_cp)                                                                     \
    LINES(Help, " ", "      Информация о           Вкл/выкл.                Почта"_cp,                \
          "       разработчиках          звук"_cp, " ",                                              \
          "      Пойти влево по         Банк                     Рекламно-аналитическое"_cp,         \
          "        улице                                          агенство"_cp, " ",                 \
          "      Пойти вправо по        Склад                    Биржа"_cp, "        улице"_cp, " ",  \
          "      Информация о           Трансагентство           Выход из программы,"_cp,            \
          "       Вашем состоянии                                 чтение и запись игры"_cp)          \
    TEXT(IconsKeys, "      Пробел или щелчок здесь - как играть в \"Торвел\",  Esc - закрыть"_cp)     \
    TEXT(GuideKeys, "  Пробел или щелчок здесь - дальше, Backspace - назад, Esc - закрыть"_cp)        \
    TEXT(LastGuideKeys, "  Пробел или щелчок здесь - к значкам, Backspace - назад, Esc - закрыть"_cp)
// clang-format on

TORV_TEXT_TABLE(StreetTexts, TORV_STREET_TEXTS)
