#pragma once
// What the market's rules read of the running game: the goods catalogue, the
// date and the model's two parameters, and the random generator they draw
// from. The running game is one of these (the game's state extends it); a test
// of the rules can install one of its own.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "market/model.h"
#include "toolkit/random.h"

class TAgent;

// What an institution's weekly work has to tell the player; the weekly turn
// shows these in order once the cities' week is done.
struct TNotice {
    enum class Kind {
        CreditRepaid,  // a credit fell due and the deposit paid it all: text
        CreditToPay,   // a credit fell due beyond the deposit: text asks for the rest
        Disaster,      // the warehouse's disaster window for an uninsured lot worth value
    };
    Kind kind = Kind::CreditRepaid;
    std::string text;
    double value = 0;
};

struct TMarketState {
    TMarketState() = default;
    TMarketState(const TMarketState&) = delete;
    TMarketState& operator=(const TMarketState&) = delete;
    virtual ~TMarketState() = default;

    std::unique_ptr<TLotIntColl> LotIntCol;  // the goods catalogue
    int16_t CurDay = 0;                      // day of the game year, 0..355 in steps of 5
    int16_t CurYear = 0;                     // 0 = 1991; the game is over at 11
    int16_t GlobalTime = 0;                  // days since the start of the game
    double grb = 0;                          // robbery factor of the model
    int16_t valut = 0;                       // currency base of the model, divided by 6
    TRandom Random;                          // the game's generator
    TAgent* Player = nullptr;                // the player the institutions serve (not owned)
    double grab = 0;                         // insurance payout not yet announced
    std::vector<TNotice> Notices;            // told by the institutions, not yet shown
};

// The market the rules work on; installing one also makes its generator the
// one in use. Not owned.
TMarketState& Market();
void UseMarket(TMarketState* market);
