#pragma once
// The start's words and switches (screens/program.cpp, screens/monitor.cpp),
// the full game's; the demo edition sets its own where they differ. The
// messages of a missing display or memory go to the terminal, in UTF-8; all
// the others are the game's, in CP866.

#include "platform/cp866.h"
#include "screens/text_table.h"

// clang-format off
#define TORV_START_TEXTS(TEXT, SIZE, LINES)                                                           \
    TEXT(NoDisplay, "Для работы программы требуется EGA адаптер с 256 Кб памяти...")                   \
    TEXT(NoMemory, "Для работы программы требуется 500 Кб свободной оперативной памяти...")            \
    SIZE(CheckFreeMemory, true) /* the free-memory test of the start */                               \
    SIZE(CommIntro, true)       /* comm.pcx and three seconds before rekl.pcx */                      \
    /* A model that cannot be used: "Нет доступа к файлу TASK\other.dat", */                          \
    /* "Ошибка в файле модели TASK\bad.dat, строка 7". */                                             \
    TEXT(ModelMissing, "Нет доступа к файлу TASK\\"_cp)                                               \
    TEXT(ModelMalformed, "Ошибка в файле модели TASK\\"_cp)                                           \
    TEXT(ModelMalformedLine, ", строка "_cp)                                                          \
    TEXT(NamePrompt, "Ваше имя "_cp)                                                                  \
    TEXT(PlayerName, "") /* a new player's fixed name, "" when it is asked */                         \
    TEXT(HandOver, "")   /* the message as a recorded play hands over, "" for none */                 \
    /* The greeting: its first line the head, the name and the end, then the rest. */                 \
    TEXT(GreetingHead, "    Поздравляем Вас, "_cp)                                                    \
    TEXT(GreetingEnd, "")                                                                             \
    LINES(Greeting, " ", "  Вы неожиданно получили наследство 100000"_cp,                              \
          "монет. Теперь Вы можете занятся бизнесом в"_cp,                                            \
          "сфере оптовой торговли. Ваша задача - сделать"_cp, "себе состояние."_cp, " ",              \
          "               Желаем вам успеха!."_cp)
// clang-format on

TORV_TEXT_TABLE(StartTexts, TORV_START_TEXTS)
