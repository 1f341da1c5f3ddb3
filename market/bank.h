#pragma once
// The bank of a city. Here: what the bank is made of and what its creation
// draws; its screen, its dialogs and its weekly settlement join with the bank's
// own work.

#include <cstdint>
#include <string>

#include "toolkit/collection.h"

class TBank : public TObject {
public:
    // Keeps the integer parts of the three values and fixes the bank's currency
    // rate from the catalogue and one draw.
    TBank(double AAktive, double AAccProcent, double ACredProcent);

    // The weekly update: deposit interest on its day, a credit collected when
    // it falls due. Due is the credit with its interest that fell due this
    // week, Interest the deposit interest paid.
    void Analysis(double& Due, double& Interest, const std::string& CityName);

    double Aktive;
    double Credit = 0;
    double Account = 0;
    double AccProcent;
    double CredProcent;
    double DollCost;
    int16_t AccTime = 0;
    int16_t CredTime = 0;
    int16_t CredYear = 0;
};

// The currency rate of a new bank before its random addend: the currency base
// times the sums of this month's and this year's coefficients over the
// catalogue, divided by the number of kinds.
double BaseDollCost();
