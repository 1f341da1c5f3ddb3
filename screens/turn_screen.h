#pragma once
// The weekly turn as the player sees it: its windows (messages and notices,
// the disaster, the crime warning, the congratulation), the player's status
// screen whose skipping a week is a weekly turn, and the two ends of the game
// (the years over, the lost game) with the final report and the final
// picture.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/report.h"
#include "core/turn.h"
#include "toolkit/window.h"

class Session;
struct TurnTexts;

class TurnScreen final : private TurnUi {
public:
    explicit TurnScreen(Session& session);
    // The crime warning a turn left open stays for the player to close.
    ~TurnScreen() override;
    TurnScreen(const TurnScreen&) = delete;
    TurnScreen& operator=(const TurnScreen&) = delete;

    // One weekly turn (TMonitor.Analysis); quiet as in RunTurn. A lost game
    // ends here (the end picture, the status screen, the final picture), and
    // so does the turn that ends the last year (the final report, the final
    // picture): the street's week and a week skipped on the status screen.
    TurnEnd Analysis(bool quiet);
    // A week on a journey: a lost game ends here too, but the journey goes
    // on past the end of the last year (the welcome, the risks and the weeks
    // after arrival, which then change nothing), and the street's loop brings
    // the final report once it is over.
    TurnEnd JourneyWeek(bool quiet);

    // The player's status screen (TMonitor.PutInfo), whose skipping a week
    // is one weekly turn of this screen; returns when its window has been
    // closed.
    void PutInfo();

    // After the eleventh year: the final report and final.txt
    // (TMonitor.DefineExit); true then.
    bool DefineExit();
    // The final picture with the advert line, then the game's objects are
    // freed (TMonitor.Done).
    void Done();
    // The advert line written over the final picture.
    std::string AdvertLine() const;

private:
    // What the turn shows.
    void Message(TurnMessage what, double figure) override;
    void Notice(const TNotice& notice) override;
    void Increase() override;
    void Decrease() override;
    void CrimeWarning() override;
    void Congratulation() override;
    void ShowStatus() override;

    // The disaster window for an uninsured lot worth value, held until closed.
    void ShowDisaster(double value);
    [[noreturn]] void YearsOver();
    [[noreturn]] void GameLost();

    Session& session_;
    const TurnTexts& t_;
    std::optional<Window> crimeWarning_;  // left open by the turn; the player closes it
};

// When set, called after every weekly turn, before a lost game ends (the soak
// tests look over the game's state there).
std::function<void()>& AfterTurn();

// The contact telephone of the credits and of the final picture's advert.
extern const char* const kContactPhone;
