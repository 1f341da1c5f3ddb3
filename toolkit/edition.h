#pragma once
// The edition of the game: the full game, or the demo that plays DEMO.REC and
// then offers a reduced game. An edition is one record of the words, sizes
// and switches in which the two differ, chosen once as the program starts
// (the full game's until then); the code asks the record, never which edition
// it is. The full game's record is here; the demo's, and the demo's own
// seams, are in demo/.

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/arrays.h"

struct TEdition {
    // The program's start.
    struct Start {
        std::vector<std::string> KeyList;  // the "?" key list, in the program's encoding
        std::string NoDisplay;             // printed when no graphics can be opened
        bool CheckFreeMemory;              // the free-memory test of the start
        bool CommIntro;                    // comm.pcx and three seconds before rekl.pcx
        std::string RecordedInput;         // the file the keyboard mouse plays first, "" for none
        std::string PlayerName;            // a new player's fixed name, "" when it is asked
        std::string GreetingEnd;           // after the name on the greeting's first line
        std::vector<std::string> Greeting;  // the greeting's lines after its first
        std::vector<std::string> Congratulation;  // the rich player's lines after the first
    } Start;

    // The weekly turn and saved games.
    bool StillMarkets;   // the cities' weekly update does not run: prices and offers stay
    bool SaveCities;     // a saved game holds the warehouses' and banks' records
    std::string YearWord;  // after a date's year

    // The summary of the exit menu and the final report, and the final picture.
    struct Report {
        bool FinalBlankLine;            // a blank line under the final report's date
        std::string ExitMenuCurrency;   // the currency row's label in the exit menu
        std::string AdvertHead, AdvertTail;  // around the telephone on the final picture
    } Report;

    // Dialogs of the toolkit.
    std::string NumberEntryTitle;
    int QuestWidth;

    // The lot table: the head and the widths of its columns in a row.
    struct Lots {
        std::vector<std::string> Head;
        int Name, Unit, Volume, Total;
        std::string None, Title, Help, Legend;  // the player's lots on the status screen
    } Lots;

    struct Stock {
        std::string InfoTitle, CashTail, SaleTail, NoBuyers, SellQuestion, NoMoreBuyers, ClearQuestion;
        int ListHeight;
    } Stock;

    struct Bank {
        std::string NoCredit, CreditDate, AccountRate, NoAccount;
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

// The running edition's record.
const TEdition& Edition();
// Chooses the edition, once at the start (and in tests); the record must
// outlive its use.
void SetEdition(const TEdition& e);
