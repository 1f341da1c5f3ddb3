#pragma once
// The sponsor: its office on the street, its slogans, the bank's adverts and
// the insurance payout notice.

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/arrays.h"

// The sponsor's slogans, 1..7, and the bank slogans, 1..22, of the running
// edition.
const OneBased<std::string, 7>& Slogans();
const OneBased<std::string, 22>& BankSlogans();

// The slogan counter after one more showing (omka, 0..7): 1 after 7.
int16_t NextSlogan(int16_t omka);
// The slogans that scroll by when omka has just become k: slogan k, and the
// first slogan after it unless k is 1 or 4.
std::vector<int> SlogansShown(int16_t k);

// One bank information display's advert: the counters after it, and the bank
// slogan shown (0 when this display shows no advert). An advert every sixth
// display, the 22 slogans in turn.
struct BankAdvert {
    int16_t tarh, tb;
    int shown;
};
BankAdvert NextBankAdvert(int16_t tarh, int16_t tb);

// The sponsor's address line from adr.dat (each byte stored complemented);
// empty when the file cannot be read.
std::string AddressLine(const std::string& file = "adr.dat");

// The sponsor's office (InOMKA): its picture, address and the next slogan,
// until the player closes it.
void InOMKA();

// The next sponsor slogan scrolls by in the ticker.
void SloganStep();

// The bank advert step of the bank's information window.
void BankAdvertStep();

// The insurance payout notice on the street when a payout waits; left open.
void ShowPayoutNotice();
