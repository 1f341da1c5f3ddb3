#pragma once
// The sponsor: its office on the street, its slogans, the bank's adverts and
// the insurance payout notice.

// The sponsor's office (InOMKA): its picture, address and the next slogan.
void InOMKA();

// The next sponsor slogan scrolls by in the ticker.
void SloganStep();

// The bank advert step of the bank's information window.
void BankAdvertStep();

// The insurance payout notice on the street when a payout waits; left open.
void ShowPayoutNotice();
