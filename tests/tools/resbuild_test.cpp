// The resource tool: table sources encode to the shipped ".bin" files and decode back to the same
// rows; malformed rows are errors naming the file and line; and the framework's table reader
// decodes the shipped files into the source values.
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <ftw.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "eng/Files.h"
#include "RunResbuild.h"
#include "testing/TempDir.h"
#include "framework/data/AchiData.h"
#include "framework/data/DailyData.h"
#include "framework/data/DiffData.h"
#include "framework/data/DifferencesLvData.h"
#include "framework/data/EventData.h"
#include "framework/data/FruitLvData.h"
#include "framework/data/G_GC.h"
#include "framework/data/ModeData.h"
#include "framework/data/SkinData.h"
#include "framework/data/TextData.h"
#include "framework/data/VipData.h"
#include "framework/data/VirusData.h"

using namespace Y_Arcade;

namespace {

// Both folders end in a slash, so a stem and its extension can be appended directly.
const std::string kSources = std::string(TAZZLE_SOURCE_DIR) + "/res/tables/";
const std::string kShipped = std::string(TAZZLE_RES_DIR) + "/data/";

// One run of the tool: what runResbuild returned and the text it gave back. The status starts at
// -1, so it does not look like a success before the run.
struct ToolRun {
    int status;
    std::string out;
};

ToolRun run(const std::string& args) {
    ToolRun r{-1, ""};
    r.status = tools_test::runResbuild(args, r.out);
    return r;
}

// A missing file reads as an empty string, and two missing files would compare equal. Callers
// therefore check the tool's status or the row count as well as the content.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Temporary folders of the test, removed when the test's process ends.
std::vector<std::unique_ptr<eng::testing::TempDir>> g_tempDirs;

// The folder object is kept in g_tempDirs because a local one would be removed on return, leaving
// the caller with a path to nothing.
std::string tempDir() {
    g_tempDirs.push_back(std::make_unique<eng::testing::TempDir>());
    return g_tempDirs.back()->path();
}

// The JSON rows of a source or dump text, skipping blank and comment lines.
std::vector<rapidjson::Document> rowsOf(const std::string& text) {
    std::vector<rapidjson::Document> rows;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        rows.emplace_back();
        // Parse copies the strings into the document's own memory, so the next getline can
        // overwrite the line. A row that fails to parse is reported but stays in the list, which
        // keeps the row numbers in step with the text.
        rows.back().Parse(line.c_str());
        EXPECT_FALSE(rows.back().HasParseError()) << line;
    }
    return rows;
}

// Strings match only strings and two integers match exactly. Other numbers are compared as floats,
// since a real loses its double precision on the way through a table: a source 0.1 and a dumped
// 0.10000000149011612 are different doubles but the same float. An integer 5 also matches 5.0 this
// way.
bool sameValue(const rapidjson::Value& a, const rapidjson::Value& b) {
    if (a.IsString() || b.IsString())
        return a.IsString() && b.IsString() && std::string(a.GetString()) == b.GetString();
    if (a.IsInt() && b.IsInt()) return a.GetInt() == b.GetInt();
    return a.IsNumber() && b.IsNumber() && static_cast<float>(a.GetDouble()) == static_cast<float>(b.GetDouble());
}

// The position of a stem is its table number in G_GC, in fieldsOf and in the list of row minimums,
// so a new table has to go in at the same place in each. The spelling is that of the files on
// disk.
const char* const kStems[] = {"achi",      "daily",       "mode",     "skin_snake", "skin_sword",
                              "skin_pair", "skin_car",    "name_snake", "virus_snake", "diff_pair",
                              "vip",       "event",       "friut_level0", "differences_level0"};

// Each table goes round twice: source to binary, binary to dump, and dump to binary again. The
// first binary must equal the shipped one byte for byte, so a source edited without rebuilding the
// shipped file fails here.
TEST(ResBuild, SourcesEncodeToTheShippedTablesAndDecodeToTheSameRows) {
    std::string out = tempDir();
    for (const char* stem : kStems) {
        SCOPED_TRACE(stem);
        std::string bin = out + stem + ".bin";
        ToolRun enc = run("encode " + kSources + stem + ".jsonl " + bin);
        ASSERT_EQ(enc.status, 0) << enc.out;
        EXPECT_EQ(readText(bin), readText(kShipped + stem + ".bin"));
        ToolRun dump = run("--dump " + bin);
        ASSERT_EQ(dump.status, 0) << dump.out;
        auto src = rowsOf(readText(kSources + stem + ".jsonl"));
        auto back = rowsOf(dump.out);
        ASSERT_EQ(back.size(), src.size());
        ASSERT_FALSE(src.empty());
        for (size_t r = 0; r < src.size(); ++r) {
            // Equal member counts, with each source field found in the dump, mean that both rows
            // have the same set of fields. The order of the fields is free, because they are
            // looked up by name.
            ASSERT_EQ(back[r].MemberCount(), src[r].MemberCount()) << "row " << r;
            for (auto m = src[r].MemberBegin(); m != src[r].MemberEnd(); ++m) {
                auto it = back[r].FindMember(m->name);
                ASSERT_NE(it, back[r].MemberEnd()) << m->name.GetString();
                EXPECT_TRUE(sameValue(m->value, it->value)) << "row " << r << " field " << m->name.GetString();
            }
        }
        // The dump is itself a valid source: it encodes to the same bytes.
        std::string again = out + "again/";
        ::mkdir(again.c_str(), 0755);
        // The dump is written to a folder of its own under the same stem, because the command has
        // no table argument and the file name is what tells the tables apart. Only the first pass
        // of the loop creates the folder; later ones find it there.
        std::ofstream(again + stem + ".jsonl") << dump.out;
        ASSERT_EQ(run("encode " + again + stem + ".jsonl " + again + stem + ".bin").status, 0);
        EXPECT_EQ(readText(again + stem + ".bin"), readText(bin));
    }
}

TEST(ResBuild, MalformedRowsNameTheFileAndLine) {
    std::string dir = tempDir();
    // A valid row of the vip table. It stands before and after the bad one, so the error has to
    // single out the faulty line among good ones.
    const std::string good = R"({"id":0,"progNeed":5,"dailyGold":100,"dailyDiamond":1})";
    struct Case {
        const char* what;
        std::string line;
        const char* message;
    };
    // Each line departs from the good row in one way. 4294967296 is 2 to the power 32, too large
    // for a signed or an unsigned 32-bit integer, while 1.5 is in range but not whole.
    const Case cases[] = {
        {"broken JSON", R"({"id":0,"progNeed":5,)", "not a JSON object"},
        {"not an object", "[1,2,3]", "not a JSON object"},
        {"unknown field", R"({"id":0,"progNeed":5,"dailyGold":100,"dailyDiamond":1,"extra":2})", "unknown field"},
        {"missing field", R"({"id":0,"progNeed":5,"dailyGold":100})", "missing field \"dailyDiamond\""},
        {"wrong type", R"({"id":0,"progNeed":"5","dailyGold":100,"dailyDiamond":1})", "must be a 32-bit integer"},
        {"int out of range", R"({"id":0,"progNeed":4294967296,"dailyGold":100,"dailyDiamond":1})", "32-bit"},
        {"fraction for an int", R"({"id":0,"progNeed":1.5,"dailyGold":100,"dailyDiamond":1})", "32-bit"},
        {"twice", R"({"id":0,"id":1,"progNeed":5,"dailyGold":100,"dailyDiamond":1})", "given twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string src = dir + "vip.jsonl";
        std::ofstream(src) << "# comment\n" << good << "\n\n" << c.line << "\n" << good << "\n";
        ToolRun r = run("encode " + src + " " + dir + "vip.bin");
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.out.find(src + ":4: "), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    }
    std::string mode = dir + "mode.jsonl";
    std::ofstream(mode) << R"({"id":0,"tab":0,"order":0,"name":"a\u0000b","prepText":"","cardImage":"",)"
                           R"("unlockKind":0,"unused0":0,"unused1":0,"unused2":0,"timeLimit":0,"menuTitle":"",)"
                           R"("prepTitle0":"","prepTitle1":"","statTitle0":"","statTitle1":"","hudText":"",)"
                           R"("rewardRate":1e300,"rewardCap":0})"
                        << "\n";
    ToolRun r = run("encode " + mode + " " + dir + "mode.bin");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find(mode + ":1: field \"name\" holds a NUL"), std::string::npos) << r.out;
    // A source that does not exist gives the same status as a malformed one; for an unknown
    // command any non-zero status will do.
    EXPECT_EQ(run("encode " + dir + "nothing.jsonl " + dir + "x.bin").status, 1);
    EXPECT_NE(run("bogus").status, 0);
}

TEST(ResBuild, DumpShowsACutShortLastRecord) {
    std::string dir = tempDir();
    std::string bin = dir + "name_snake.bin";
    // The literal is split after \x01 because A, c and e are hexadecimal digits and would be read
    // as part of the escape. The first record is 8 bytes: a 4-byte id with the high byte first,
    // three letters and the closing NUL. The second stops after its id, so its text is missing.
    std::ofstream(bin, std::ios::binary) << std::string("\0\0\0\x01" "Ace\0", 8) << std::string("\0\0\0\x02", 4);
    ToolRun r = run("--dump " + bin);
    // A cut record is shown with what can be read of it and does not make the dump fail. The
    // remark about it begins with '#', so rowsOf skips it and still counts two rows.
    ASSERT_EQ(r.status, 0);
    auto rows = rowsOf(r.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_STREQ(rows[0]["text"].GetString(), "Ace");
    EXPECT_EQ(rows[1]["id"].GetInt(), 2);
    EXPECT_NE(r.out.find("# the last record is cut short"), std::string::npos);
}

// ---- cross-check: G_GC decodes the shipped tables into the source values ----------------------

using Val = std::variant<int, float, std::string>;

// Gives a record's fields in file order, each as the variant type of its member, so the caller can
// compare them without knowing the struct. The table number must belong to the record: the casts
// are unchecked, and a wrong pairing would read one struct as another.
std::vector<Val> fieldsOf(int table, const G_GameCfg* rec) {
    switch (table) {
        case 0: {
            auto r = static_cast<const AchiData*>(rec);
            return {r->id, r->group, r->gotoModes, r->icon, r->title, r->note, r->desc, r->target, r->rewardType,
                    r->reward};
        }
        case 1: {
            auto r = static_cast<const DailyData*>(rec);
            return {r->id, r->kind, r->title, r->desc, r->target, r->rewardType, r->reward};
        }
        case 2: {
            auto r = static_cast<const ModeData*>(rec);
            return {r->id,          r->tab,          r->order,        r->name,         r->prepText,
                    r->cardImage,   r->unlockKind,   r->unused[0],    r->unused[1],    r->unused[2],
                    r->timeLimit,   r->menuTitle,    r->prepTitle[0], r->prepTitle[1], r->statTitle[0],
                    r->statTitle[1], r->hudText,     r->rewardRate,   r->rewardCap};
        }
        // The four skin tables, 3 to 6, share one record type and so one list of fields.
        case 3: case 4: case 5: case 6: {
            auto r = static_cast<const SkinData*>(rec);
            return {r->id, r->order, r->name, r->priceType, r->price, r->headHeight, r->bodyFrames, r->offer};
        }
        case 7: {
            auto r = static_cast<const TextData*>(rec);
            return {r->id, r->text};
        }
        case 8: {
            auto r = static_cast<const VirusData*>(rec);
            return {r->id,        r->growLimit, r->virusMass,  r->virusCount, r->splitCount,
                    r->splitTime, r->shrinkSpeed, r->fogDamage, r->fogTime[0], r->fogTime[1],
                    r->foodRate,  r->rivalCount, r->rewardType, r->reward};
        }
        case 9: {
            auto r = static_cast<const DiffData*>(rec);
            return {r->id, r->rows, r->cols, r->kinds, r->time};
        }
        case 10: {
            auto r = static_cast<const VipData*>(rec);
            return {r->id, r->progNeed, r->dailyGold, r->dailyDiamond};
        }
        case 11: {
            auto r = static_cast<const EventData*>(rec);
            return {r->id,        r->weekday,   r->texts[0],  r->texts[1],  r->texts[2], r->texts[3],
                    r->texts[4],  r->target,    r->unused[0], r->unused[1], r->unused[2], r->unused[3]};
        }
        case 12: {
            auto r = static_cast<const FruitLvData*>(rec);
            return {r->id, r->targetScore, r->rewardType, r->reward};
        }
        // Table 13, differences_level0, lands here, as would any number not listed above.
        default: {
            auto r = static_cast<const DifferencesLvData*>(rec);
            return {r->id, r->picture, r->firstSpot, r->diffCount, r->rewardType, r->reward};
        }
    }
}

TEST(ResBuild, TheTableReaderDecodesTheShippedTablesIntoTheSourceValues) {
    // The root has to be set before load(), since G_GC is a shared object and load() is given no
    // path of its own.
    eng::Files::shared()->setResourceRoot(TAZZLE_RES_DIR);
    G_GC* gc = G_GC::getShared();
    gc->load();
    for (int t = 0; t < G_GC::CFG_CNT; ++t) {
        SCOPED_TRACE(kStems[t]);
        // Ties the order of kStems to the reader's own numbering. If they differed, the casts in
        // fieldsOf would be applied to the wrong records, so the test stops here.
        ASSERT_EQ(std::string(G_GC::getFileName(t)), std::string(kStems[t]) + ".bin");
        // The dump lists the fields in file order, which is the order of fieldsOf.
        ToolRun dump = run("--dump " + kShipped + kStems[t] + ".bin");
        ASSERT_EQ(dump.status, 0);
        // Two readings of the same table: the dump supplies the field order that fieldsOf follows,
        // and the source supplies the expected values. Source rows may list their fields in
        // another order, so values are fetched from them by name.
        auto order = rowsOf(dump.out);
        auto src = rowsOf(readText(kSources + kStems[t] + ".jsonl"));
        // An ASSERT, because the loop below asks the reader for as many rows as the source has.
        ASSERT_EQ(gc->getCnt(t), static_cast<int>(src.size()));
        for (size_t r = 0; r < src.size(); ++r) {
            std::vector<Val> got = fieldsOf(t, gc->get(t, static_cast<int>(r)));
            // Checked before the walk, so that k stays inside the list while it moves in step with
            // the dump's members.
            ASSERT_EQ(got.size(), order[r].MemberCount());
            size_t k = 0;
            for (auto m = order[r].MemberBegin(); m != order[r].MemberEnd(); ++m, ++k) {
                const rapidjson::Value& want = src[r][m->name.GetString()];
                const char* field = m->name.GetString();
                // The type of the record's member picks the comparison. An int field needs an
                // integer in the source, which is asserted first because GetInt must not be called
                // on another kind of value.
                if (auto* i = std::get_if<int>(&got[k])) {
                    ASSERT_TRUE(want.IsInt()) << field;
                    EXPECT_EQ(*i, want.GetInt()) << "row " << r << " " << field;
                } else if (auto* f = std::get_if<float>(&got[k])) {
                    // The source value is narrowed to float as the stored one was, so the two can
                    // be compared exactly.
                    EXPECT_EQ(*f, static_cast<float>(want.GetDouble())) << "row " << r << " " << field;
                } else {
                    EXPECT_EQ(std::get<std::string>(got[k]), want.GetString()) << "row " << r << " " << field;
                }
            }
        }
    }
}

// The shipped set holds what every mode, skin, stage, level and task needs.
TEST(ResBuild, ShippedTablesMeetTheRowMinimums) {
    eng::Files::shared()->setResourceRoot(TAZZLE_RES_DIR);
    G_GC* gc = G_GC::getShared();
    gc->load();
    // In the order of kStems: 47 achi rows, 0 daily, 18 mode and so on. The 0 asks nothing of the
    // daily table.
    const int minimum[G_GC::CFG_CNT] = {47, 0, 18, 22, 1, 2, 1, 12, 30, 7, 5, 16, 30, 30};
    for (int t = 0; t < G_GC::CFG_CNT; ++t) EXPECT_GE(gc->getCnt(t), minimum[t]) << kStems[t];
    for (int r = 0; r < gc->getCnt(G_GC::CFG_ACHI); ++r)
        EXPECT_GE(static_cast<const AchiData*>(gc->get(G_GC::CFG_ACHI, r))->target, 1);
    for (int r = 0; r < gc->getCnt(G_GC::CFG_VIP); ++r)
        EXPECT_GE(static_cast<const VipData*>(gc->get(G_GC::CFG_VIP, r))->progNeed, 1);
    for (int r = 0; r < gc->getCnt(G_GC::CFG_VIRUS_SNAKE); ++r) {
        auto v = static_cast<const VirusData*>(gc->get(G_GC::CFG_VIRUS_SNAKE, r));
        EXPECT_GT(v->splitTime, 0);
        // At least two units of mass for each virus: a count of 5 needs a mass of 10 or more.
        EXPECT_GE(v->virusMass, 2 * v->virusCount);
    }
    for (int r = 0; r < gc->getCnt(G_GC::CFG_DIFF_PAIR); ++r) {
        auto d = static_cast<const DiffData*>(gc->get(G_GC::CFG_DIFF_PAIR, r));
        EXPECT_LE(d->rows, 6);
        EXPECT_LE(d->cols, 11);
        // The number of cells must be even for all of them to pair off: 5 by 6 gives 30 and
        // passes, 5 by 7 gives 35 and fails.
        EXPECT_EQ(d->rows * d->cols % 2, 0);
    }
    for (int r = 0; r < gc->getCnt(G_GC::CFG_DIFFERENCES_LV); ++r) {
        auto d = static_cast<const DifferencesLvData*>(gc->get(G_GC::CFG_DIFFERENCES_LV, r));
        EXPECT_GE(d->diffCount, 1);
        EXPECT_LE(d->diffCount, 8);
        // A run of diffCount spots from firstSpot must end by 12. A run of 8 may start at 5, since
        // 5 + 8 is 13, but not at 6.
        EXPECT_LE(d->firstSpot + d->diffCount, 13);
    }
    int rows = gc->getCnt(G_GC::CFG_SKIN_SNAKE);
    EXPECT_EQ(static_cast<const SkinData*>(gc->get(G_GC::CFG_SKIN_SNAKE, rows - 1))->offer, 0);
}

// An achievement's text names the count the player must reach, which is the row's target in the
// counter's own unit (the snake score counter counts score / 200).
TEST(ResBuild, AchievementTextsNameTheirTargets) {
    eng::Files::shared()->setResourceRoot(TAZZLE_RES_DIR);
    G_GC* gc = G_GC::getShared();
    gc->load();
    // An exact count, where the minimum above lets the table grow: adding an achievement means
    // changing this number too.
    ASSERT_EQ(gc->getCnt(G_GC::CFG_ACHI), 47);
    for (int r = 0; r < gc->getCnt(G_GC::CFG_ACHI); ++r) {
        auto a = static_cast<const AchiData*>(gc->get(G_GC::CFG_ACHI, r));
        // The first number in the text is taken as the count, and atoi stops at the first
        // character that is not a digit. A text must therefore name its target before any other
        // number and without separators: "1,000" would read as 1.
        size_t digit = a->desc.find_first_of("0123456789");
        ASSERT_NE(digit, std::string::npos) << "row " << r << ": " << a->desc;
        EXPECT_EQ(std::atoi(a->desc.c_str() + digit), a->target) << "row " << r << ": " << a->desc;
    }
}

}  // namespace
