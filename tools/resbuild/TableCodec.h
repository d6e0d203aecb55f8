// Encoding of a table's readable source into its ".bin" form and back.
//
// Source form (".jsonl"): one JSON object per line, one line per row in row order, the fields named
// as the table's layout names them (any key order; every field present, no other key). Blank lines
// and lines starting with '#' are skipped. Ints must be JSON integers in 32-bit range, floats finite
// numbers in float range, strings free of NUL.
//
// Binary form: the rows concatenated in row order, every field in layout order: ints and floats
// 4 bytes big-endian, strings their bytes plus one NUL; no header, count or padding.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "TableSchema.h"

namespace resbuild {

// False with error = "<fileName>:<line>: <what>" for a malformed row.
bool encodeSource(const TableSchema& schema, const std::string& text, const std::string& fileName,
                  std::vector<uint8_t>& out, std::string& error);

// The rows as source lines (fields in layout order). A last record that the bytes cut short is
// decoded with its missing fields 0 or empty, and a comment line says so.
std::string decodeTable(const TableSchema& schema, const std::vector<uint8_t>& bytes);

}  // namespace resbuild
