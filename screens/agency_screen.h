#pragma once
// The post office, which sells the cities' information windows, and the
// analytics agency, which sells bar charts comparing the six cities.

#include <string>
#include <vector>

class Session;
struct AgencyTexts;

// The post office's commands: its icons are the six cities' coats of arms,
// in the country's order.
enum class PostCommand { City1 = 1, City2, City3, City4, City5, City6 };
// The analytics agency's commands, numbered as its icons stand.
enum class AgencyCommand { CreditRates = 1, CurrencyRates, GoodsPrices, Help };

class Post {
public:
    explicit Post(Session& session);

    // The post office (TMonitor.ComputeGraph): a city's information window
    // for each coat of arms chosen, paid for once it is closed, until the
    // player closes the post office; a window of it already open is brought
    // forward instead.
    void ComputeGraph();

private:
    Session& session_;
    const AgencyTexts& t_;
};

class Analytics {
public:
    explicit Analytics(Session& session);

    // The analytics agency (TMonitor.AnalizGraph): a chart for each icon
    // chosen, paid for, until the player closes it or cannot pay for a
    // bank's chart.
    void AnalizGraph();

private:
    // One unit's baggage fee from the player's city to each city by train,
    // rounded, in the country's order; the player's city says so.
    std::vector<std::string> BaggageFigures() const;

    Session& session_;
    const AgencyTexts& t_;
};
