#pragma once
// Saved games as the player sees them: the questions, the messages and the
// wait cursor around the file's bytes (core/saves).

#include <functional>
#include <optional>
#include <string>
#include <vector>

class Session;
class Window;
struct SavesTexts;

class SavedGames {
public:
    explicit SavedGames(Session& session);

    // TMonitor.Store: asks for a number and writes the game to its file;
    // true once it is written.
    bool Store();

    // TMonitor.Restore: reads the game of the file named (asked for, after a
    // warning, when name is empty) and shows the player's status; false when
    // nothing was read. A game read brings its street view, which the caller
    // draws once the windows over the street are closed. An altered file ends
    // the program. loaded, when given, runs once the game is loaded and
    // before its status is shown: for the window the load was asked from to
    // show the new game.
    bool Restore(const std::string& name, const std::function<void()>& loaded = {});

    // The start's question for the new player's name, typed into name. With
    // games saved it stands over their list, whose first line says that F3
    // or a click on that line loads one of them instead, its number asked
    // beside the list; a click on a listed game loads that one (no game is
    // lost yet, so no warning comes).
    enum class NewPlayer { Named, Cancelled, Loaded };
    NewPlayer AskNewPlayer(const std::string& prompt, std::string& name);

    // The saved games, each with its player, date, city and cash, as the
    // prompts list them (the lowest numbers first, as many as fit beside
    // `spare` lines of the window's own).
    std::vector<std::string> ListLines(int spare = 0) const;

    // The same lines, each with the name of the saved game that can be
    // loaded from it ("" for the head, a file that cannot be read, the
    // last line).
    struct Listing {
        std::vector<std::string> lines;
        std::vector<std::string> games;
    };
    Listing List(int spare = 0) const;

private:
    [[noreturn]] void RefuseAltered();
    // The list's lines in its window, open while the object lives.
    Window OpenList(const std::vector<std::string>& lines) const;

    Session& session_;
    const SavesTexts& t_;
};
