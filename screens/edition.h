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
#include "screens/guide_texts.h"
#include "screens/lot_table_texts.h"
#include "screens/saves_texts.h"
#include "screens/start_texts.h"
#include "screens/stock_texts.h"
#include "screens/street_texts.h"
#include "toolkit/arrays.h"
#include "toolkit/proc.h"

struct TEdition {
    TEditionRules Rules;   // for the rules' layers
    DialogWords Dialogs;   // for the toolkit's dialogs

    StartTexts Start;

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

    struct Bank {
        std::string TransferMinimum, SendTo, SendFrom, TransferPrompt, TransferredTo;
        // The help window: its place and size, lines, and where the icons of
        // its second column stand.
        int HelpX, HelpWidth, HelpColumnX, HelpTransferX;
        std::vector<std::string> Help;
    } Bank;

    struct Depot {
        int InfoWidth, HelpWidth, CapacityX, InsuranceX;
        std::string FreeSpace, Places, InfoFee, Fee, FeeTail, Goods, NoGoods;
        std::string Empty, TakeTitle, NoCashForFee, NoInsuranceFee, Insured;
    } Depot;

    struct Trip {
        int InsuranceX;
        std::string Here, Welcome, Greeting, Costs, Fare, Baggage, Lost, LostValue, AlreadyHere, NoMoney;
    } Trip;

    struct Office {
        OneBased<std::string, 7> Slogans;
        OneBased<std::string, 22> BankSlogans;
        int16_t BankAdvertEvery;  // the bank advert on every n-th display of a bank
        std::string CityInfoTitle;
    } Office;

    SavesTexts Saves;

    StreetTexts Street;

    GuideTexts Guide;
};

// The full game's record.
const TEdition& FullEdition();

// The running edition's record (the screens reach it through their session;
// Edition() is being replaced by it).
const TEdition& Edition();
// Chooses the edition, once at the start (and in tests), and hands its
// rules and dialogs' words down; the record must outlive its use.
void SetEdition(const TEdition& e);
