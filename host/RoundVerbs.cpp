/*
 * Checks a mode and an optional stage and hands them to the library's round start. One reader
 * serves both the check at load and the run, so the same rules hold at both times.
 */
#include "host/RoundVerbs.h"

#include <string>
#include <vector>

#include "framework/G_ModeTable.h"
#include "host/InputScript.h"

// Exported by the library: starts a round in the next frame (negative stage: the record's).
extern "C" void tazzle_start_round(int mode, int stage);

namespace tazzle {

namespace {

bool startArgs(const std::vector<std::string>& args, long& mode, long& stage, std::string& error) {
    // Stays -1 when no stage is given, which asks for the stage of the mode's record; an explicit
    // -1 is refused below, so only leaving the word out selects it.
    stage = -1;
    if (args.empty() || args.size() > 2 || !InputScript::parseInt(args[0], mode) ||
        (args.size() == 2 && !InputScript::parseInt(args[1], stage))) {
        error = "expected: <mode> [<stage>]";
        return false;
    }
    // Compared as long, before the cast to int: where long has 64 bits, 4294967302 would otherwise
    // narrow to 6 and pass.
    if (mode < 0 || mode >= Y_Arcade::G_ModeTable::kModeCnt) {
        error = "no mode " + InputScript::quote(args[0]) + " (modes are 0-17)";
        return false;
    }
    if (!Y_Arcade::G_ModeTable::startsRound(static_cast<int>(mode))) {   // the plant game
        error = "mode 14 is the plant game: it starts from the mode list, not with 'start'";
        return false;
    }
    if (args.size() == 2 && (stage < 0 || stage > 1000000)) {
        error = "bad stage '" + InputScript::quote(args[1]) + "' (a whole number >= 0)";
        return false;
    }
    return true;
}

}  // namespace

void registerRoundVerbs() {
    InputScript::registerVerb(
        "start",
        [](const std::vector<std::string>& args, std::string& error) {
            long mode = 0, stage = -1;
            if (!startArgs(args, mode, stage, error)) return false;
            tazzle_start_round(static_cast<int>(mode), static_cast<int>(stage));
            return true;
        },
        [](const std::vector<std::string>& args, std::string& error) {
            long mode = 0, stage = -1;
            return startArgs(args, mode, stage, error);
        });
}

}  // namespace tazzle
