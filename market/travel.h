#pragma once
// Travel between cities: what a trip costs, how long it takes, and what may
// befall the player on the way. Rules only; the map and the windows of the
// journey are the screens'.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TAgent;
class TCity;

// The means of transport, as the map's icons 1..3 choose them.
enum : int16_t { Car = 0, Train = 1, Plane = 2 };

// The rounded distance between two map positions: the squares in 32-bit
// integers, the root as a real, rounded halves away from zero.
int32_t TripDistance(int16_t x0, int16_t y0, int16_t x1, int16_t y1);

// What a trip costs: the fare and the baggage fee.
struct Fares {
    double Pass = 0;
    double Bag = 0;
};

// The tariff of a trip of distance D with W units of goods by Transport.
Fares TripCost(int32_t D, double W, int16_t Transport);

// The fares of a trip from the player's city to the map position (X, Y) by
// Transport, for the lots carried now: 3 coins a unit of distance, 0.2 a unit
// of distance and of goods, both doubled by car and tripled by plane. Without
// insurance.
Fares TripFares(const TAgent& agent, int16_t X, int16_t Y, int16_t Transport);

// The baggage fee with the trip insured: 10 % more.
double InsuredBaggage(double Bag);

// What the journey to To by Transport costs the player now, the baggage
// insured when asked: the fares SetOut charges. Nothing for the city the
// player is in, which the journey refuses.
std::optional<Fares> TripQuote(const TAgent& agent, const TCity& To, int16_t Transport, bool Insure);
// The baggage fee of one unit of goods to To by Transport (nothing for the
// player's own city).
std::optional<double> BaggagePerUnit(const TAgent& agent, const TCity& To, int16_t Transport);

// The journey the player chose on the map, to city To by Transport, the
// baggage insured when asked. Refused when the player is in To already or
// when the cash does not pay the fare and the baggage fee; made, the player
// pays both out of the cash and is in To. The fares are those of the trip
// (none for the same city).
enum class Trip { Made, SameCity, NoMoney };
struct TripBill {
    Trip result = Trip::SameCity;
    Fares fares;
};
TripBill SetOut(TAgent& agent, TCity& To, int16_t Transport, bool Insure);
// Whether the cash pays a trip's fares.
bool PaysForTrip(const TAgent& agent, const Fares& fares);
// A visit to the transport agency uses up the week only when a journey is made.
bool TripUsesWeek(Trip trip);

// Weekly turns on each half of a trip (on the way, then after arrival):
// 3 by car, 2 by train, 1 by plane.
int TripHalfWeeks(int16_t Transport);
// The weeks of the whole trip, both halves.
int TripWeeks(int16_t Transport);

// "/A" or "/a" as the first argument: every trip checks for a lost lot.
bool LosesOnEveryTrip(const std::vector<std::string>& args);

// What happened on the way, for the arrival's chronicle.
struct TTripRisks {
    bool Theft = false;    // the cash was taken: 50000 left, no currency
    bool Loss = false;     // a lot was lost (and freed)
    bool Insured = false;  // the lost lot was paid for (into grab)
    double Value = 0;      // the lost lot's cost
    // Something for the chronicle window: a theft or an uninsured loss.
    bool Event() const { return Theft || (Loss && !Insured); }
};

// The risks of a trip at arrival, drawn from the market's generator: r =
// rnd(RandomInt(100) * grb); a theft for 20 < r < 24 with more than 1000000
// in cash; a loss of a random carried lot for r < 10 or when lossAlways, paid
// into the cash and grab when insured.
TTripRisks TripRisks(TAgent& agent, bool insure, bool lossAlways);
