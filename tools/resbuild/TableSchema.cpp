/*
 * Keeps the table layouts as short strings and turns them into the field lists that drive encoding
 * and decoding. allTables builds them once, on its first call, and findTable searches that same
 * vector. Field order and type letters fix the binary form, so changing either changes how
 * existing bytes are read.
 */
#include "TableSchema.h"

namespace resbuild {

namespace {

// Splits at spaces and ignores empty items. The last character is the type and the last two are
// cut from the name, so "id:i" gives "id" and 'i'; an item must therefore end in a colon and one
// letter.
std::vector<Field> parse(const char* layout) {
    // "name:t name:t ..."
    std::vector<Field> out;
    std::string s(layout);
    size_t pos = 0;
    while (pos < s.size()) {
        size_t end = s.find(' ', pos);
        if (end == std::string::npos) end = s.size();
        std::string item = s.substr(pos, end - pos);
        if (!item.empty()) out.push_back(Field{item.substr(0, item.size() - 2), item.back()});
        pos = end + 1;
    }
    return out;
}

std::vector<TableSchema> build() {
    const char* skin = "id:i order:i name:s priceType:i price:i headHeight:i bodyFrames:i offer:i";
    // Where a layout spans several literals, each piece but the last ends in a space, or two
    // fields would fuse into one.
    return {
        {"achi", parse("id:i group:i gotoModes:s icon:s title:s note:s desc:s target:i rewardType:i reward:i")},
        {"daily", parse("id:i kind:i title:s desc:s target:i rewardType:i reward:i")},
        {"mode", parse("id:i tab:i order:i name:s prepText:s cardImage:s unlockKind:i unused0:i unused1:i "
                       "unused2:i timeLimit:i menuTitle:s prepTitle0:s prepTitle1:s statTitle0:s statTitle1:s "
                       "hudText:s rewardRate:f rewardCap:i")},
        {"skin_snake", parse(skin)},
        {"skin_sword", parse(skin)},
        {"skin_pair", parse(skin)},
        {"skin_car", parse(skin)},
        {"name_snake", parse("id:i text:s")},
        {"virus_snake", parse("id:i growLimit:i virusMass:i virusCount:i splitCount:i splitTime:i shrinkSpeed:i "
                              "fogDamage:i fogTime0:f fogTime1:f foodRate:f rivalCount:i rewardType:i reward:i")},
        {"diff_pair", parse("id:i rows:i cols:i kinds:i time:f")},
        {"vip", parse("id:i progNeed:i dailyGold:i dailyDiamond:i")},
        {"event", parse("id:i weekday:i title:s desc:s icon:s text3:s text4:s target:i unused0:i unused1:i "
                        "unused2:i unused3:i")},
        {"friut_level0", parse("id:i targetScore:i rewardType:i reward:i")},
        {"differences_level0", parse("id:i picture:i firstSpot:i diffCount:i rewardType:i reward:i")},
    };
}

}  // namespace

const std::vector<TableSchema>& allTables() {
    static const std::vector<TableSchema> tables = build();
    return tables;
}

// The pointer leads into the static vector, so the caller must not free it.
const TableSchema* findTable(const std::string& stem) {
    for (const TableSchema& t : allTables())
        if (t.stem == stem) return &t;
    return nullptr;
}

}  // namespace resbuild
