/*
 * Prices a trip from the agent's current city, carries it out and draws the mishaps on the way.
 * TripDistance and TripCost do the arithmetic, and SetOut takes its fares from TripQuote, so a
 * quote and the charge agree while place and load stay the same. SetOut changes Place and Fortune;
 * TripRisks is a separate step that also touches the carried lots and the shared market state.
 */
#include "market/travel.h"

#include <array>
#include <cmath>

#include "market/agent.h"
#include "market/market_state.h"
#include "market/world.h"
#include "toolkit/random.h"

int32_t TripDistance(int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
    // The squares wrap as 32-bit integers would; map positions never come near.
    int32_t dy = int32_t(y0) - y1, dx = int32_t(x0) - x1;
    int32_t sum = int32_t(uint32_t(dy * dy) + uint32_t(dx * dx));
    return int32_t(std::lround(std::sqrt(double(sum))));
}

// With D = 100, W = 50 and Plane, the base fares 300 and 1000 become 900 and 3000.
Fares TripCost(int32_t D, double W, int16_t Transport) {
    Fares f{double(CostPassageUnit) * D, D * CostBaggageUnit * W};
    double factor = Transport == Car ? 2 : Transport == Plane ? 3 : 1;
    f.Pass *= factor;
    f.Bag *= factor;
    return f;
}

Fares TripFares(const TAgent& agent, int16_t X, int16_t Y, int16_t Transport) {
    double W = 0;
    for (int k = 0; k < agent.LotCollHave->Count(); ++k) W += agent.LotCollHave->At(k)->VolumeBatch;
    return TripCost(TripDistance(agent.Place->XS, agent.Place->YS, X, Y), W, Transport);
}

double InsuredBaggage(double Bag) { return Bag * 1.1; }

std::optional<Fares> TripQuote(const TAgent& agent, const TCity& To, int16_t Transport, bool Insure) {
    if (&To == agent.Place) return std::nullopt;
    Fares fares = TripFares(agent, To.XS, To.YS, Transport);
    if (Insure) fares.Bag = InsuredBaggage(fares.Bag);
    return fares;
}

std::optional<double> BaggagePerUnit(const TAgent& agent, const TCity& To, int16_t Transport) {
    if (&To == agent.Place) return std::nullopt;
    return TripCost(TripDistance(agent.Place->XS, agent.Place->YS, To.XS, To.YS), 1, Transport).Bag;
}

bool PaysForTrip(const TAgent& agent, const Fares& fares) { return !(fares.Pass + fares.Bag > agent.Fortune); }

TripBill SetOut(TAgent& agent, TCity& To, int16_t Transport, bool Insure) {
    TripBill bill;
    // The quote must come before Place changes, because the distance is measured from there. An
    // empty quote leaves the bill at its default, SameCity.
    const std::optional<Fares> quote = TripQuote(agent, To, Transport, Insure);
    if (!quote) return bill;
    bill.fares = *quote;
    bill.result = Trip::NoMoney;
    if (!PaysForTrip(agent, bill.fares)) return bill;
    agent.Place = &To;
    agent.Fortune = agent.Fortune - bill.fares.Pass - bill.fares.Bag;
    bill.result = Trip::Made;
    return bill;
}

bool TripUsesWeek(Trip trip) { return trip == Trip::Made; }

// Relies on the values of the transport enum: Car 0 gives 3, Plane 2 gives 1.
int TripHalfWeeks(int16_t Transport) { return 3 - Transport; }

int TripWeeks(int16_t Transport) { return 2 * TripHalfWeeks(Transport); }

bool LosesOnEveryTrip(const std::vector<std::string>& args) {
    return !args.empty() && (args[0] == "/A" || args[0] == "/a");
}

TTripRisks TripRisks(TAgent& agent, bool insure, bool lossAlways) {
    TMarketState& m = Market();
    TTripRisks out;
    long r = std::lround(RandomInt(100) * m.grb);
    // Only r = 21, 22 or 23 passes, so theft and loss coincide only when lossAlways is set.
    if (r > 20 && r < 24 && agent.Fortune > 1000000) {
        agent.Fortune = 50000;
        agent.Valute = 0;
        out.Theft = true;
    }
    TLotColl& lots = *agent.LotCollHave;
    if ((r < 10 || lossAlways) && lots.Count() > 0) {
        int k = RandomInt(uint16_t(lots.Count()));
        out.Loss = true;
        // The cost is read before FreeItem below, which disposes of the lot.
        out.Value = lots.At(k)->CostBatch;
        if (insure) {
            agent.Fortune += out.Value;
            m.grab += out.Value;
            out.Insured = true;
        }
        lots.FreeItem(lots.At(k));
    }
    return out;
}
