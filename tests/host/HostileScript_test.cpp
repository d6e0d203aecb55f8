// The input script against hostile text: NUL bytes, numbers with trailing bytes, huge words and
// raw control bytes in what an error line quotes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "eng/host.h"
#include "host/HostApp.h"
#include "host/InputScript.h"
#include "testing/TempDir.h"

using tazzle::InputScript;

namespace {

std::string nul(const char* before, const char* after) { return std::string(before) + '\0' + after; }

// Every byte of an error line is printable ASCII or part of a well-formed UTF-8 character.
bool printable(const std::string& s) {
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        if (b < 0x20 || b == 0x7F) return false;
        if (b < 0x80) continue;
        size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n - 1;
    }
    return true;
}

class HostileScriptTest : public ::testing::Test {
protected:
    void SetUp() override { tazzle::HostApp::registerVerbs(); }   // the host's verbs, as a run has them
    void TearDown() override { eng::host::resetAll(); }
    eng::testing::TempDir dir;
};

TEST_F(HostileScriptTest, ALineWithANulByteIsRefusedNamingFileAndLine) {
    struct Case {
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {nul("3", "20 tap 5 5"), "f.txt:1: a NUL byte in the line"},           // was frame 3
        {"1 back\n" + nul("320 tap 1", "junk 1"), "f.txt:2: a NUL byte in the line"},   // was tap 1 1
        {"1 back\n\n" + nul("5 back  # a", "b"), "f.txt:3: a NUL byte in the line"},   // in a comment too
        {nul("", "") + "\n4 back", "f.txt:1: a NUL byte in the line"},
        {"4 back\n" + nul("9 down 1 2 3", ""), "f.txt:2: a NUL byte in the line"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        InputScript s;
        std::string error;
        EXPECT_FALSE(s.parse(c.text, "f.txt", error));
        EXPECT_EQ(error, c.message);
    }

    // The host refuses such a script before it runs: exit 2, the file and line on the error stream.
    const std::string file = dir.file("nul.txt");
    std::ofstream(file, std::ios::binary) << "1 back\n" << nul("320 tap 1", "junk 1") << "\n";
    const std::string writable = dir.file("w");
    const char* argv[] = {"tazzle", "--script", file.c_str(), "--writable", writable.c_str(), "--frames", "400"};
    std::ostringstream out, err;
    EXPECT_EQ(tazzle::HostApp::main(7, argv, TAZZLE_RES_DIR, out, err), 2);
    EXPECT_EQ(err.str(), "tazzle: " + file + ":2: a NUL byte in the line\n");
}

TEST_F(HostileScriptTest, NumbersMustFillTheirWholeWord) {
    struct Case {
        std::string word;
        bool isInt, isFloat;
    };
    const Case cases[] = {
        {"320", true, true},      {"-4", true, true},         {"1.5", false, true},
        {nul("3", "20"), false, false}, {nul("1", "junk"), false, false}, {nul("1.5", ""), false, false},
        {nul("", "7"), false, false},   {"12abc", false, false},         {"7 ", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.word));
        long i = -99;
        float f = -99;
        EXPECT_EQ(InputScript::parseInt(c.word, i), c.isInt);
        EXPECT_EQ(InputScript::parseFloat(c.word, f), c.isFloat);
        if (!c.isInt) {
            EXPECT_EQ(i, -99);   // a refused number leaves the output alone
        }
        if (!c.isFloat) {
            EXPECT_EQ(f, -99);
        }
    }
}

TEST_F(HostileScriptTest, ErrorLinesQuoteAtMostEightyBytesWithControlAndInvalidBytesEscaped) {
    const std::string huge(10 * 1024 * 1024, 'w');
    const std::string eighty(80, 'w');
    const std::string seventyNine(79, 'a');
    const std::string zeros(100000, '0');
    struct Case {
        std::string text;
        std::string message;   // the whole error line
    };
    const Case cases[] = {
        {"5 " + huge, "f.txt:1: unknown command '" + eighty + "...'"},
        {huge + " tap 1 2", "f.txt:1: expected a frame number >= 1 at the start of the line, got '" + eighty + "...'"},
        {"5 tap " + huge + " 2", "f.txt:1: tap: bad coordinates '" + eighty + "... 2'"},
        {"5 down " + huge + " 2 3", "f.txt:1: down: bad touch id '" + eighty + "...'"},
        // Numbers with a long run of zeros in front parse: a verb quotes them too.
        {"5 start " + zeros + "99", "f.txt:1: start: no mode " + zeros.substr(0, 80) + "... (modes are 0-17)"},
        {"5 start 1 -" + zeros + "1", "f.txt:1: start: bad stage '-" + zeros.substr(0, 79) + "...' (a whole number >= 0)"},
        // Control bytes (a terminal's escape sequence among them) and bytes that are not UTF-8.
        {"5 tap \x1b[2J\x01 2", "f.txt:1: tap: bad coordinates '\\x1b[2J\\x01 2'"},
        {"5 \x7f\xff\xfe\xc0\xaf", "f.txt:1: unknown command '\\x7f\\xff\\xfe\\xc0\\xaf'"},
        {"5 tap \xed\xa0\x80 1", "f.txt:1: tap: bad coordinates '\\xed\\xa0\\x80 1'"},   // a surrogate
        {"5 tap \xe2\x82 1", "f.txt:1: tap: bad coordinates '\\xe2\\x82 1'"},            // cut short
        // Well-formed UTF-8 stays as it is, and a character is never cut at the 80th byte.
        {"5 caf\xc3\xa9", "f.txt:1: unknown command 'caf\xc3\xa9'"},
        {"5 " + seventyNine + "\xc3\xa9", "f.txt:1: unknown command '" + seventyNine + "...'"},
        {"5 " + eighty, "f.txt:1: unknown command '" + eighty + "'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.substr(0, 120));
        InputScript s;
        std::string error;
        EXPECT_FALSE(s.parse(c.text, "f.txt", error));
        EXPECT_EQ(error, c.message);
        EXPECT_TRUE(printable(error));
    }
}

TEST_F(HostileScriptTest, AVerbsOwnMessageIsEscapedAndCut) {
    // A verb that echoes its argument raw, at load and when it runs.
    InputScript::registerVerb(
        "echo", [](const std::vector<std::string>& args, std::string& why) { why = "ran " + args.at(0); return false; },
        [](const std::vector<std::string>& args, std::string& why) {
            why = "checked " + args.at(0);
            return args.at(0) != "bad";
        });
    InputScript loading;
    std::string error;
    EXPECT_FALSE(loading.parse("5 echo bad", "f.txt", error));
    EXPECT_EQ(error, "f.txt:1: echo: checked bad");

    const std::string word = "\x1b" + std::string(1 << 20, 'x');
    InputScript running;
    ASSERT_TRUE(running.parse("5 echo " + word, "f.txt", error)) << error.substr(0, 100);
    EXPECT_FALSE(running.apply(5, error));
    // "ran " and the escape byte, then the x's up to kMessageBytes bytes of the message.
    EXPECT_EQ(error, "f.txt:1: echo: ran \\x1b" + std::string(InputScript::kMessageBytes - 5, 'x') + "...");
    EXPECT_TRUE(printable(error));
}

}  // namespace
