// Field layouts of the fourteen configuration tables, in file order: the names the readable
// sources use and the encoding of each field (i int, f float, s NUL-terminated string).
#pragma once
#include <string>
#include <vector>

namespace resbuild {

struct Field {
    std::string name;
    char type;   // 'i', 'f' or 's'
};

struct TableSchema {
    std::string stem;              // "mode": source "mode.jsonl", table "mode.bin"
    std::vector<Field> fields;
};

const std::vector<TableSchema>& allTables();
const TableSchema* findTable(const std::string& stem);   // null when unknown

}  // namespace resbuild
