// Input-script verbs of the host tests: what a test does to the app that no touch of the shipped
// build reaches (a round's results written, a table row changed). One helper registers them all,
// so each test says what its words are and what the verb does, and no test parses words itself.
#pragma once
#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "host/InputScript.h"

namespace hosttest {

// The words after a test verb: `numbers[i]` is word i read as a whole number (0 for a word that
// is one of a choice).
struct VerbArgs {
    std::vector<std::string> words;
    std::vector<int> numbers;
};

// Registers `verb` with the words `usage` gives, one usage word per argument: a word with '|'
// is one of its alternatives ("revive|stats"), any other a whole number within int ("MODE").
// Lines with other words are refused when the script loads ("expects MODE SECONDS"); `apply`
// runs at the line's tick.
inline void registerTestVerb(const std::string& verb, const std::string& usage, std::function<void(const VerbArgs&)> apply) {
    std::vector<std::string> spec;
    for (size_t at = 0; at < usage.size();) {
        const size_t end = std::min(usage.find(' ', at), usage.size());
        if (end > at) spec.push_back(usage.substr(at, end - at));
        at = end + 1;
    }
    auto read = [spec, usage](const std::vector<std::string>& words, VerbArgs& args, std::string& error) {
        bool good = words.size() == spec.size();
        for (size_t i = 0; good && i < spec.size(); ++i) {
            long n = 0;
            if (spec[i].find('|') != std::string::npos)
                good = words[i].find('|') == std::string::npos &&
                       ("|" + spec[i] + "|").find("|" + words[i] + "|") != std::string::npos;
            else
                good = tazzle::InputScript::parseInt(words[i], n) && n >= std::numeric_limits<int>::min() &&
                       n <= std::numeric_limits<int>::max();
            args.numbers.push_back(int(n));
        }
        if (!good) error = "expects " + usage;
        args.words = words;
        return good;
    };
    tazzle::InputScript::registerVerb(
        verb,
        [read, apply](const std::vector<std::string>& words, std::string& error) {
            VerbArgs args;
            if (!read(words, args, error)) return false;
            apply(args);
            return true;
        },
        [read](const std::vector<std::string>& words, std::string& error) {
            VerbArgs args;
            return read(words, args, error);
        });
}

}  // namespace hosttest
