#pragma once
// The transport agency: the map of the six cities on which the player picks
// a destination, a transport and the goods' insurance, the tariffs, and the
// journey with its weeks on the way, the welcome and the chronicle of the
// risks.

#include <cstdint>
#include <optional>
#include <string>

class Session;
class TCity;
struct Fares;
struct TripTexts;

// The map's commands, numbered as its icons stand: the three transports, the
// tariffs, the insurance, the help.
enum class MapCommand { Car = 1, Train, Plane, Tariffs, Insurance, Help };

class TravelAgency {
public:
    explicit TravelAgency(Session& session);

    // A journey to another city (TMonitor.MoveInOtherCity): the map, the
    // fares and the journey's weeks. True when the journey was made: one
    // refused, or the map closed, uses up no week.
    bool MoveInOtherCity();

private:
    // What the player chose on the map and confirmed.
    struct Choice {
        int16_t transport = 0;
        bool insure = false;
    };
    // The map dialog (ChooseTrip), the city chosen kept as the game's SelCity:
    // nothing when the map was closed without a trip confirmed.
    std::optional<Choice> ChooseTrip();
    // The map's title for what has been chosen so far (-1: nothing yet).
    std::string MapStatus(int16_t city, int16_t transport) const;
    void ShowTariffs(int16_t here);
    // What the journey to city by transport costs, insured or not, and its
    // weeks, beside the map's icons.
    void ShowPrice(const TCity& city, int16_t transport, bool insure);
    void Journey(TCity& city, const Fares& fares, int16_t transport, bool insure);

    Session& session_;
    const TripTexts& t_;
};
