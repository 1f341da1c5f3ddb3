#pragma once
// The bank's windows: the bank screen, the bank's information window and the
// dialogs of its operations. Each dialog asks the player, lets the bank's rule
// decide and shows the answer; the amounts come back as the bank screen
// applies them to the player.

class TAgent;
class TBank;

// The bank screen of the player's city (TAgent.InBank), until it is closed.
void InBank(TAgent& a);

// The bank's information window (TBank.PutInfo), with the advert step; left
// open.
void PutInfo(TBank& bank);

// The credit dialog: Cash the change of the player's cash, Debt of the
// player's credit debt (negative for an early repayment, 0 for nothing).
void TakeCredit(TBank& bank, double& Cash, double& Debt);
// The deposit dialog out of Cash; Amount the amount deposited.
void PutAccount(TBank& bank, double Cash, double& Amount);
// The withdrawal dialog; Amount the amount withdrawn.
void GetAccount(TBank& bank, double& Amount);
// Currency bought with Money (the cash on entry): the units and their cost.
void BuyDoll(TBank& bank, double& Units, double& Money);
// Currency sold out of Units (the currency on entry): the units and the money.
void SaleDoll(TBank& bank, double& Units, double& Money);
