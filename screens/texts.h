#pragma once
// The street's words and window sizes that differ between the editions, in
// one table for each.

#include <cstdint>
#include <string>
#include <vector>

struct StreetWords {
    int creditsHeight;
    uint8_t creditsSave;
    std::vector<std::string> exitHelp;    // the exit menu's help lines
    std::vector<std::string> streetHelp;  // the street's help lines
};

const StreetWords& StreetTexts();
