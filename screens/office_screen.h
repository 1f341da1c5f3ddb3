#pragma once
// The sponsor: its office on the street, its slogans, the bank's adverts and
// the insurance payout notice.

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/window.h"

class Session;
struct OfficeTexts;

// The slogan counter after one more showing (omka, 0..7): 1 after 7.
int16_t NextSlogan(int16_t omka);
// The slogans that scroll by when omka has just become k: slogan k, and the
// first slogan after it unless k is 1 or 4.
std::vector<int> SlogansShown(int16_t k);

// One bank information display's advert: the counters after it, and the bank
// slogan shown (0 when this display shows no advert). An advert on every
// every-th display, the 22 slogans in turn.
struct BankAdvert {
    int16_t tarh, tb;
    int shown;
};
BankAdvert NextBankAdvert(int16_t tarh, int16_t tb, int every);

// The sponsor's address line from adr.dat (each byte stored complemented);
// empty when the file cannot be read.
std::string AddressLine(const std::string& file = "adr.dat");

class Sponsor {
public:
    explicit Sponsor(Session& session);

    // The sponsor's office (InOMKA): its picture, the next slogan, the
    // company's lines and its address, until the player closes it. An office
    // window already open is brought forward instead.
    void InOMKA();
    // The next sponsor slogans scroll by in the ticker (the office's and the
    // payout notice's); a key or a click ends the showing.
    void SloganStep();
    // The bank advert step of the bank's information window: on its turn the
    // advert picture and the next bank slogan.
    void BankAdvertStep();
    // The insurance payout notice of the payout waiting (its whole coins in
    // the title), over the sponsor's picture with its address and the next
    // slogan; the payout is told. The window is the caller's: the street's
    // loop runs on it until the player closes it.
    Window PayoutNotice();

private:
    // The sponsor's address of the language played (its own in its folder).
    std::string AddressFile() const;

    Session& session_;
    const OfficeTexts& t_;
};
