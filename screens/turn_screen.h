#pragma once
// The weekly turn as the player sees it: its windows (notices, the disaster,
// the crime warning, the congratulation), the player's status screen with
// skipping a week, and the two ends of the game (the years over, the lost
// game) with the final report and the final picture.

#include <functional>
#include <string>

#include "core/turn.h"

// One weekly turn; quiet as in RunTurn. A lost game ends here (the end
// picture, the status screen, the final picture), and so does the turn that
// ends the last year (the final report, the final picture): the street's
// week and a week skipped on the status screen.
TurnEnd WeeklyTurn(bool quiet);

// A week on a journey: a lost game ends here too, but the journey goes on
// past the end of the last year (the welcome, the risks and the weeks after
// arrival, which then change nothing), and the street's loop brings the
// final report once it is over.
TurnEnd JourneyWeek(bool quiet);

// When set, called after every weekly turn, before a lost game ends (the soak
// tests look over the game's state there).
std::function<void()>& AfterTurn();

// The player's status screen, whose third icon skips a week by one weekly
// turn; returns when its window has been closed.
void PlayerStatus();

// After the eleventh year: the final report and final.txt; true then.
bool FinalReport();

// The final picture with the advert line, then the game's objects are freed.
void FinalPicture();

// The disaster window for an uninsured lot worth value, held until closed.
void ShowDisaster(double value);

// The contact telephone of the credits and of the final picture's advert.
extern const char* const kContactPhone;

// The advert line written over the final picture.
std::string FinalAdvertLine();
