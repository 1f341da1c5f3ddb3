// What the game writes, as it lands on disk: the record files of /TRACE and
// /REC never destroy a file the run reads and never block, their write errors
// are told; a saved game's name on the command line means one file or none;
// links planted where the game saves and reports never receive its bytes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/cp866.h"
#include "tests/support/file_bytes.h"
#include "tests/support/game_run.h"
#include "tests/support/play_writer.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kRecordingHeader = "Torvel input, X Y Event Pause [Key]:";

// From the street: game 12 saved and the report 7.txt written from the exit
// menu, then the end.
GamePlay SaveAndReport() {
    GamePlay p;
    p.new_game("Иван"_cp).close_window().main_icon(StreetCommand::Exit);
    p.icon(layout::kExit.origin(), ExitCommand::Save).type("12").key(play::kEnter).close_window();
    p.icon(layout::kExit.origin(), ExitCommand::Report).type("7").key(play::kEnter);
    p.icon(layout::kExit.origin(), ExitCommand::End).click(layout::kPastPicture);
    return p;
}

// Every file of a folder and its subfolders but the run's output: its
// bytes, or where a link points.
using Files = std::map<std::string, std::string>;
Files FilesOf(const std::string& dir) {
    Files files;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        const std::string name = fs::relative(e.path(), dir).string();
        if (name == "run.out" || name == "run.err") continue;
        if (e.is_symlink())
            files[name] = "-> " + fs::read_symlink(e.path()).string();
        else if (e.is_regular_file())
            files[name] = ReadWholeFile(e.path());
    }
    return files;
}

// The names of the files made, changed or gone since before.
std::string Changes(const Files& before, const Files& after) {
    std::string changed;
    for (const auto& [name, bytes] : after)
        if (!before.contains(name) || before.at(name) != bytes) changed += " " + name;
    for (const auto& [name, bytes] : before)
        if (!after.contains(name)) changed += " -" + name;
    return changed;
}

// /TRACE and /REC take a new name or a file that is already an output of
// their own kind, known by its content; anything else is refused before
// either output is created, and every file stays as it was.
TEST(OutputFiles, AnOutputTakesANewNameOrAnOutputOfItsOwnKind) {
    GameDir dir("output_own_kind");
    ASSERT_EQ(dir.Run({"/R=1"}, &SaveAndReport().script()).exitCode, 0);  // SAVE/12.bis, 7.txt
    dir.Remove("trace.txt");
    dir.Write("TASK/other.dat", dir.Read("TASK/default.dat"));
    const std::string oldTrace = "open Информация\ntext 160 157 0 Нет доступа\n";
    const std::string oldRecording = std::string(kRecordingHeader) + " /R=2\n320 175 513 0\n320 17";
    dir.Write("old.txt", oldTrace);
    dir.Write("old.rec", oldRecording);
    for (const auto& [link, target] :
         {std::pair{"model.lnk", "TASK/default.dat"}, {"y.txt", "old.txt"}, {"away.rec", "elsewhere.rec"}})
        ASSERT_EQ(symlink(target, (dir.path() + "/" + link).c_str()), 0);
    GamePlay p;
    p.intro();
    p.raw().Save(dir.path() + "/play.txt");
    const Files before = FilesOf(dir.path());

    struct Case {
        std::vector<std::string> args;
        const char* out;
    } refused[] = {
        // Files the run reads.
        {{"/TRACE=play.txt"}, "Файл записи play.txt совпадает с файлом play.txt\n"},
        {{"/TRACE=SAVE/12.bis", "12"}, "Файл записи SAVE/12.bis совпадает с файлом SAVE\\12.bis\n"},
        {{"/REC=TORVEL.MAP"}, "Файл записи ввода TORVEL.MAP совпадает с файлом TORVEL.MAP\n"},
        {{"/L=EN", "/TRACE=EN/torvel.mo"}, "Trace file EN/torvel.mo is the same file as EN\\torvel.mo\n"},
        // Links, wherever they lead: a model, the other output, nowhere yet.
        {{"/REC=model.lnk"}, "Файл записи ввода model.lnk является ссылкой\n"},
        {{"/L=EN", "/REC=model.lnk"}, "Input recording model.lnk is a link\n"},
        {{"/TRACE=old.txt", "/REC=y.txt"}, "Файл записи ввода y.txt является ссылкой\n"},
        {{"/REC=away.rec"}, "Файл записи ввода away.rec является ссылкой\n"},
        // Files that are no output of the kind: a picture, the demo, a model
        // not in use, a trace taken for a recording.
        {{"/TRACE=stock.pcx"}, "Файл записи stock.pcx уже есть и не является файлом записи\n"},
        {{"/REC=DEMO.REC"}, "Файл записи ввода DEMO.REC уже есть и не является файлом записи ввода\n"},
        {{"/TRACE=TASK/other.dat"}, "Файл записи TASK/other.dat уже есть и не является файлом записи\n"},
        {{"/REC=old.txt"}, "Файл записи ввода old.txt уже есть и не является файлом записи ввода\n"},
        // Names the game writes: a save it may load later, the reports.
        {{"/TRACE=SAVE/12.bis"}, "Файл записи SAVE/12.bis совпадает с файлом, который пишет игра\n"},
        {{"/TRACE=final.txt"}, "Файл записи final.txt совпадает с файлом, который пишет игра\n"},
        {{"/REC=8.txt"}, "Файл записи ввода 8.txt совпадает с файлом, который пишет игра\n"},
        {{"/REC=SAVE/../Final.TXT"}, "Файл записи ввода SAVE/../Final.TXT совпадает с файлом, который пишет игра\n"},
        // Two outputs naming one new file; one that cannot be created.
        {{"/REC=n.txt", "/TRACE=n.txt"}, "Файл записи n.txt совпадает с файлом n.txt\n"},
        {{"/REC=new.rec", "/TRACE=nowhere/t.txt"}, "Не удалось создать файл записи nowhere/t.txt\n"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
        RunResult r = dir.Run(c.args, &p.script(), 60);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(Changes(before, FilesOf(dir.path())), "");
    }

    // An output of its own kind is replaced, a cut one too; the link to it
    // stays a link.
    RunResult r = dir.Run({"/TRACE=old.txt", "/REC=old.rec", "/R=3"}, &p.script(), 60);
    EXPECT_EQ(r.exitCode, 3) << r.out;
    EXPECT_NE(dir.Read("old.txt"), oldTrace);
    EXPECT_EQ(dir.Read("old.txt").rfind("open ", 0), 0u);
    EXPECT_EQ(dir.Read("old.rec"), std::string(kRecordingHeader) + " /R=3\n");
    EXPECT_EQ(fs::read_symlink(dir.path() + "/y.txt"), "old.txt");
}

TEST(OutputFiles, AnOutputThatIsNoPlainFileIsRefusedWithoutWaiting) {
    GameDir dir("output_not_a_file");
    const std::string fifo = dir.path() + "/pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    GamePlay p;
    p.intro();
    for (const std::string& arg : {"/TRACE=" + fifo, std::string("/TRACE=/dev/full"), std::string("/REC=SAVE")}) {
        RunResult r = dir.Run({arg}, &p.script(), 60);
        EXPECT_EQ(r.exitCode, 1) << arg;
        const bool rec = arg.rfind("/REC=", 0) == 0;
        EXPECT_EQ(r.out, std::string(rec ? "Файл записи ввода " : "Файл записи ") + arg.substr(rec ? 5 : 7) +
                             " не является обычным файлом\n");
    }
}

// The disk filling up under the record (a file size limit): told at once,
// the game plays on to its end, and the exit code says it.
TEST(OutputFiles, ARecordThatCannotBeWrittenIsToldAndFailsTheRun) {
    GameDir dir("output_write_error");
    GamePlay p;
    p.new_game("Иван"_cp)
        .close_window()
        .main_icon(StreetCommand::Exit)
        .icon(layout::kExit.origin(), ExitCommand::End)
        .quest_no(layout::kSaveQuest)
        .click(layout::kPastPicture);
    p.raw().Save(dir.path() + "/play.txt");
    const std::string cmd = "cd '" + dir.path() + "' && (trap '' XFSZ; ulimit -f 1; exec '" + TORV_GAME_DIR +
                            "/torv' /NOVIDEO /PLAY=play.txt /TRACE=big.txt /R=1) > run.out 2> run.err";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(dir.Read("run.out"), "Не удалось записать файл записи big.txt\n");
    EXPECT_LE(fs::file_size(dir.path() + "/big.txt"), 1024u);  // a block or two: the limit's unit
}

TEST(SavedGameName, ANameThatCannotMeanOneFileIsRefused) {
    GameDir dir("game_names");
    ASSERT_EQ(dir.Run({"/R=1"}, &SaveAndReport().script()).exitCode, 0);
    const std::string save = dir.Read("SAVE/12.bis");
    dir.Write("SAVE/1.bis", save);
    dir.Write("SAVE/.bis", save);
    fs::create_directory(dir.path() + "/SAVE/a");
    dir.Write("SAVE/a/1.bis", save);
    struct Case {
        const char* name;
        bool loads;
    } cases[] = {
        {"1", true},     {"1.bis", true},  // the same game
        {"日本", false}, {"日1", false},  {"../x", false}, {".bis", false}, {"a/1", false}, {"a\\1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GamePlay p;
        p.intro().close_window();  // the message
        if (c.loads)
            p.close_window()
                .main_icon(StreetCommand::Exit)
                .icon(layout::kExit.origin(), ExitCommand::End)
                .quest_no(layout::kSaveQuest)
                .click(layout::kPastPicture);
        RunResult r = dir.Run({c.name}, &p.script(), 60);
        EXPECT_EQ(r.exitCode, c.loads ? 0 : 1);
        EXPECT_EQ(r.Saw("Игра восстановлена успешно"), c.loads);
        EXPECT_EQ(r.Saw("Нет доступа к записанной игре."), !c.loads);
    }
}

// The old fixed temporary name planted as a link, and the report's name a
// link to a device: the save and the report land in files of their own, the
// links' targets untouched.
TEST(OutputFiles, LinksWhereTheGameSavesAndReportsNeverReceiveItsBytes) {
    GameDir dir("planted_links");
    dir.Write("victim.txt", "victim");
    ASSERT_EQ(symlink("../victim.txt", (dir.path() + "/SAVE/~torv.tmp").c_str()), 0);
    ASSERT_EQ(symlink("/dev/full", (dir.path() + "/7.txt").c_str()), 0);
    RunResult r = dir.Run({"/R=1"}, &SaveAndReport().script());
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.Saw(" Игра записана успешно."));
    EXPECT_FALSE(r.Saw("Отчет не записан"));
    EXPECT_EQ(dir.Read("victim.txt"), "victim");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir.path() + "/SAVE/~torv.tmp")));
    EXPECT_EQ(dir.Read("SAVE/12.bis").substr(0, 12),
              "\x0b"
              "default.dat");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.path() + "/7.txt")));
    EXPECT_NE(dir.Read("7.txt").find("Наличных денег"_cp), std::string::npos);
}

}  // namespace
