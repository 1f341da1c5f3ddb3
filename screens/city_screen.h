#pragma once
// The city information window: which institution of a city to tell about,
// its warehouse, its bank or its exchange.

class Session;
class TCity;
struct CityTexts;

// The city information's commands, numbered as its icons stand.
enum class CityInfoCommand { Depot = 1, Bank, Exchange, Help };

class CityInformation {
public:
    explicit CityInformation(Session& session);

    // The city information window (TCity.PutInfo), until the player closes
    // it; each institution's window is held until it is closed in turn.
    void PutInfo(TCity& city);

private:
    Session& session_;
    const CityTexts& t_;
};
