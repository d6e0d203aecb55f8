/*
 * Converts table rows between JSON lines and packed bytes, with both directions driven by the
 * schema's field list. encodeSource checks a line's keys, then appends the values in layout order;
 * decodeTable walks the same list over the bytes. The bytes carry no tags or lengths, so decoding
 * with a layout other than the one used for encoding misreads them.
 */
#include "TableCodec.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace resbuild {

namespace {

// Shifting keeps the high byte first whatever the host's byte order: 258 is appended as 00 00 01
// 02.
void putU32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

// Tries one to nine significant digits and stops at the first text that reads back as the same
// float; nine are enough for any finite value. 5 gives "5" and then "5.0", while 100 stops at
// "1e+02", which needs no suffix.
std::string shortestFloat(float f) {
    char buf[64];
    for (int prec = 1; prec <= 9; ++prec) {
        std::snprintf(buf, sizeof buf, "%.*g", prec, static_cast<double>(f));
        if (std::strtof(buf, nullptr) == f) break;
    }
    std::string s(buf);
    if (s.find_first_of(".eE") == std::string::npos) s += ".0";
    return s;
}

}  // namespace

bool encodeSource(const TableSchema& schema, const std::string& text, const std::string& fileName,
                  std::vector<uint8_t>& out, std::string& error) {
    // After a failure out still holds the rows before the bad one, so use it only on true.
    out.clear();
    size_t pos = 0;
    int lineNo = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        // Counted before blank and comment lines are skipped, so an error names the line as an
        // editor shows it.
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;

        auto fail = [&](const std::string& what) {
            error = fileName + ":" + std::to_string(lineNo) + ": " + what;
            return false;
        };
        rapidjson::Document doc;
        doc.Parse<rapidjson::kParseFullPrecisionFlag>(line.c_str(), line.size());
        if (doc.HasParseError())
            return fail(std::string("not a JSON object: ") + rapidjson::GetParseError_En(doc.GetParseError()));
        if (!doc.IsObject()) return fail("not a JSON object");
        for (auto m = doc.MemberBegin(); m != doc.MemberEnd(); ++m) {
            std::string key(m->name.GetString(), m->name.GetStringLength());
            bool known = false;
            for (const Field& f : schema.fields) known = known || f.name == key;
            if (!known) return fail("unknown field \"" + key + "\"");
            // FindMember below returns the first match, so without this check a repeated key's
            // later value would be dropped silently.
            for (auto n = doc.MemberBegin(); n != m; ++n)
                if (key == std::string(n->name.GetString(), n->name.GetStringLength()))
                    return fail("field \"" + key + "\" given twice");
        }
        for (const Field& f : schema.fields) {
            auto it = doc.FindMember(f.name.c_str());
            if (it == doc.MemberEnd()) return fail("missing field \"" + f.name + "\"");
            const rapidjson::Value& v = it->value;
            if (f.type == 'i') {
                // RapidJSON holds 5.0 as a double, so it fails here, as does 2147483648; -1 passes
                // and becomes FF FF FF FF.
                if (!v.IsInt()) return fail("field \"" + f.name + "\" must be a 32-bit integer");
                putU32(out, static_cast<uint32_t>(v.GetInt()));
            } else if (f.type == 'f') {
                if (!v.IsNumber()) return fail("field \"" + f.name + "\" must be a number");
                double d = v.GetDouble();
                // Must precede the cast: converting a double beyond the float range is undefined
                // in C++.
                if (!std::isfinite(d) || std::fabs(d) > FLT_MAX)
                    return fail("field \"" + f.name + "\" is outside the float range");
                float x = static_cast<float>(d);
                uint32_t bits;
                std::memcpy(&bits, &x, sizeof bits);
                putU32(out, bits);
            } else {
                if (!v.IsString()) return fail("field \"" + f.name + "\" must be a string");
                // An embedded NUL would end the string early when decoded and shift the fields
                // after it.
                if (std::strlen(v.GetString()) != v.GetStringLength())
                    return fail("field \"" + f.name + "\" holds a NUL character");
                out.insert(out.end(), v.GetString(), v.GetString() + v.GetStringLength());
                out.push_back(0);
            }
        }
    }
    return true;
}

std::string decodeTable(const TableSchema& schema, const std::vector<uint8_t>& bytes) {
    std::string text;
    size_t cur = 0;
    const size_t size = bytes.size();
    bool cut = false;
    // Each field takes at least one byte or sets cur to size, so the loop ends as long as the
    // schema has a field. With diff_pair, 20 bytes a record, 22 bytes give one whole row and a
    // second one of zeros.
    while (cur < size) {
        rapidjson::StringBuffer sb;
        rapidjson::Writer<rapidjson::StringBuffer> w(sb);
        w.StartObject();
        for (const Field& f : schema.fields) {
            w.Key(f.name.c_str(), static_cast<rapidjson::SizeType>(f.name.size()));
            if (f.type == 'i' || f.type == 'f') {
                uint32_t bits = 0;
                if (size - cur >= 4 && cur <= size) {
                    bits = (uint32_t(bytes[cur]) << 24) | (uint32_t(bytes[cur + 1]) << 16) |
                           (uint32_t(bytes[cur + 2]) << 8) | uint32_t(bytes[cur + 3]);
                    cur += 4;
                } else {
                    cut = true;
                    // Drops up to three leftover bytes, so the record's later fields also find
                    // nothing left.
                    cur = size;
                }
                if (f.type == 'i') {
                    w.Int(static_cast<int32_t>(bits));
                } else {
                    float x;
                    std::memcpy(&x, &bits, sizeof x);
                    // JSON has no NaN or infinity, so null is written; encodeSource refuses null
                    // in a float field.
                    if (!std::isfinite(x)) {
                        w.Null();
                    } else {
                        std::string s = shortestFloat(x);
                        // Written raw because Writer's Double would print 0.1f as
                        // 0.10000000149011612.
                        w.RawValue(s.c_str(), s.size(), rapidjson::kNumberType);
                    }
                }
            } else {
                size_t stop = cur;
                while (stop < size && bytes[stop] != 0) ++stop;
                const char* p = reinterpret_cast<const char*>(bytes.data()) + cur;
                w.String(cur < size ? p : "", static_cast<rapidjson::SizeType>(stop - cur));
                if (stop < size) {
                    cur = stop + 1;
                } else {
                    cut = true;
                    cur = size;
                }
            }
        }
        w.EndObject();
        text.append(sb.GetString(), sb.GetSize());
        text.push_back('\n');
    }
    if (cut) text += "# the last record is cut short; its missing fields read as 0 or empty\n";
    return text;
}

}  // namespace resbuild
