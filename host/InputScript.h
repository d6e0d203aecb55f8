// The host's input script: scripted touches, keys and app events, applied before given frames.
//
// Format: plain text, one command per line; '#' starts a comment (to the end of the line); blank
// lines are skipped. Each command is
//     <frame> <verb> [arguments...]
// where <frame> (>= 1) is the host tick before which the command is applied: its input reaches
// the engine in that frame. Ticks count every 0.02 s step of the host, also those spent in the
// background (when the engine runs no frame). Commands of one tick apply in file order.
// Coordinates are design points (1024 x 576, origin bottom-left); a trailing word `screen`
// takes them as screen points instead, mapped through the view's exact-fit scaling.
//     30 tap 512 288            touch 0 down and up at one point
//     31 down 1 100 200         touch id 1 begins
//     32 move 1 110 200         touch id 1 moves
//     33 up 1 110 200           touch id 1 ends ("cancel" cancels it)
//     34 tap 1920 1080 screen   a tap given in screen points
//     40 back                   the Android back key, pressed and released
//     50 background             the app goes to the background
//     60 foreground             and comes back
// Other files of the host add verbs through registerVerb (e.g. answers of the SDK layer).
// Errors name the file and line: "<file>:<line>: <message>". A line holding a NUL byte is refused
// (anywhere, comments included); numbers must fill their whole word. An error quotes at most
// kQuoteBytes bytes of a word of the input, with control bytes and bytes that are not UTF-8 written
// as \xNN, so a hostile script cannot make a huge or raw error line.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace tazzle {

class InputScript {
public:
    // A verb's function gets the words after the verb; it returns false with a message on bad
    // arguments. `check` (optional) validates when the script is loaded, so malformed lines are
    // reported before the run; `run` applies the command at its tick.
    using VerbFn = std::function<bool(const std::vector<std::string>& args, std::string& error)>;
    static void registerVerb(const std::string& verb, VerbFn run, VerbFn check = nullptr);
    static bool hasVerb(const std::string& verb);
    static std::vector<std::string> verbs();

    struct Command {
        long frame;
        std::string verb;
        std::vector<std::string> args;
        int line;
    };

    bool load(const std::string& file, std::string& error);   // unreadable file or bad line: false
    bool parse(const std::string& text, const std::string& name, std::string& error);

    // Applies, in order, every not yet applied command whose tick is <= `frame`.
    bool apply(long frame, std::string& error);

    const std::vector<Command>& commands() const { return m_commands; }
    bool finished() const { return m_next >= m_commands.size(); }

    // Helpers for verb functions. The numbers take the whole word (every byte of it).
    static bool parseFloat(const std::string& s, float& out);
    static bool parseInt(const std::string& s, long& out);

    // A word of the input as an error message may quote it: its first kQuoteBytes bytes (never cut
    // inside a character) with "..." when it is longer, control and invalid bytes escaped.
    static constexpr size_t kQuoteBytes = 80;
    static std::string quote(const std::string& word);
    // A message of a verb made safe to print: escaped as quote() does, cut past kMessageBytes.
    static constexpr size_t kMessageBytes = 240;
    static std::string safeMessage(const std::string& message);

private:
    std::string m_name;
    std::vector<Command> m_commands;
    size_t m_next = 0;
};

}  // namespace tazzle
