#pragma once
// The edition of the game: the full game, or the demo that plays DEMO.REC and
// then offers a reduced game. An edition is one record of the words, sizes
// and switches in which the two differ, chosen once as the program starts
// (the full game's until then); the code asks the record, never which edition
// it is. The record is the screens' own words and sizes, a table a screen
// (the exchange's, the lot table's; the others' sub-records become tables of
// their own screen by screen), with the part the layers below read (the
// rules' switches, the toolkit's dialogs' words) handed down to them when
// the edition is chosen. The full game's record is here; the demo's, and the
// demo's own seams, are in demo/.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "market/edition_rules.h"
#include "platform/screen.h"
#include "screens/agency_texts.h"
#include "screens/bank_texts.h"
#include "screens/city_texts.h"
#include "screens/date_texts.h"
#include "screens/depot_texts.h"
#include "screens/guide_texts.h"
#include "screens/lot_table_texts.h"
#include "screens/office_texts.h"
#include "screens/recording_texts.h"
#include "screens/saves_texts.h"
#include "screens/start_texts.h"
#include "screens/status_texts.h"
#include "screens/stock_texts.h"
#include "screens/street_texts.h"
#include "screens/summary_texts.h"
#include "screens/trip_texts.h"
#include "screens/turn_texts.h"
#include "toolkit/arrays.h"
#include "toolkit/proc.h"

struct TEdition {
    TEditionRules Rules;         // for the rules' layers
    DialogWords Dialogs;         // for the toolkit's dialogs
    gr::PlatformWords Platform;  // for the platform's own notice and window

    StartTexts Start;

    TurnTexts Turn;        // the weekly turn's windows and the ends of the game
    SummaryTexts Summary;  // the final report's lines and the exit menu's

    LotTableTexts LotTable;
    DateTexts Date;      // around the dates the windows write
    StatusTexts Status;  // the player's status: its window, the lots, the history chart

    ExchangeTexts Exchange;

    BankTexts Bank;

    DepotTexts Depot;

    TripTexts Trip;

    CityTexts City;
    AgencyTexts Agency;

    OfficeTexts Office;

    SavesTexts Saves;

    StreetTexts Street;

    GuideTexts Guide;

    RecordingTexts Recording;  // around a recorded play (the demo's)

    // The sizes another language changes, by language ("EN") and by the
    // entry's name ("Bank.HelpWidth"), put over the record with the
    // language's texts: a window may be wider where an English text must.
    std::map<std::string, std::map<std::string, int>> LanguageSizes;

    // The folder of the game directory with the language's own files (its
    // pictures with words, its sponsor's address), "" for Russian.
    std::string LanguageFolder;
};

// The sizes the full game's English changes (screens/english_sizes.cpp).
std::map<std::string, int> EnglishSizes();

// The full game's record.
const TEdition& FullEdition();

// The running edition's record (the screens reach it through their session;
// Edition() is being replaced by it).
const TEdition& Edition();
// Chooses the edition, once at the start (and in tests), and hands its
// rules and dialogs' words down; the record must outlive its use.
void SetEdition(const TEdition& e);
