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
#include <string>
#include <vector>

#include "market/edition_rules.h"
#include "screens/bank_texts.h"
#include "screens/lot_table_texts.h"
#include "screens/office_texts.h"
#include "screens/stock_texts.h"
#include "toolkit/arrays.h"
#include "toolkit/proc.h"

struct TEdition {
    TEditionRules Rules;   // for the rules' layers
    DialogWords Dialogs;   // for the toolkit's dialogs

    // The program's start.
    struct Start {
        std::string NoDisplay;             // printed when no graphics can be opened
        bool CheckFreeMemory;              // the free-memory test of the start
        bool CommIntro;                    // comm.pcx and three seconds before rekl.pcx
        std::string PlayerName;            // a new player's fixed name, "" when it is asked
        std::string GreetingEnd;           // after the name on the greeting's first line
        std::vector<std::string> Greeting;  // the greeting's lines after its first
        std::vector<std::string> Congratulation;  // the rich player's lines after the first
    } Start;

    // The final picture.
    struct Report {
        std::string AdvertHead, AdvertTail;  // around the telephone on the final picture
    } Report;

    LotTableTexts LotTable;
    // The player's lots on the status screen.
    struct Lots {
        std::string None, Title, Help, Legend;
    } Lots;

    ExchangeTexts Exchange;

    BankTexts Bank;

    struct Depot {
        int InfoWidth, HelpWidth, CapacityX, InsuranceX;
        std::string FreeSpace, Places, InfoFee, Fee, FeeTail, Goods, NoGoods;
        std::string Empty, TakeTitle, NoCashForFee, NoInsuranceFee, Insured;
    } Depot;

    struct Trip {
        int InsuranceX;
        std::string Here, Welcome, Greeting, Costs, Fare, Baggage, Lost, LostValue, AlreadyHere, NoMoney;
    } Trip;

    OfficeTexts Office;

    struct Saves {
        std::string NoAccess, Altered, Saved, Restored;
    } Saves;

    // The street's credits window, and the help of the street and the exit menu.
    struct Street {
        int CreditsHeight;
        uint8_t CreditsSave;
        std::vector<std::string> ExitHelp, Help;
    } Street;

    // The guide to the game (UTF-8): what this edition adds or puts in place
    // of the full game's paragraphs, "" or empty for nothing.
    struct Guide {
        std::string ExchangeNote, DepotDisasters, BankTitle;
        std::vector<std::string> Bank;
    } Guide;
};

// The full game's record.
const TEdition& FullEdition();

// The running edition's record (the screens reach it through their session;
// Edition() is being replaced by it).
const TEdition& Edition();
// Chooses the edition, once at the start (and in tests), and hands its
// rules and dialogs' words down; the record must outlive its use.
void SetEdition(const TEdition& e);
