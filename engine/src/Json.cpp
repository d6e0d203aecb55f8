/*
 * Parses JSON text into a rapidjson document with a limit on nesting. The reader sends its events
 * to a handler that counts open arrays and objects and passes them on to the document, so text
 * nested too deep is stopped midway. On failure the document is left null and the reason goes into
 * the optional error string.
 */
#include "eng/Json.h"

#include <rapidjson/encodedstream.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <cstdint>

#include "eng/Log.h"

namespace eng {

namespace {

using rapidjson::SizeType;

// Hands every event to the document being built and counts the open arrays and objects.
struct DepthLimited {
    rapidjson::Document& doc;
    int depth = 0;
    bool tooDeep = false;

    bool open() {
        // The container that would exceed the limit is refused before the document sees it.
        // Returning false makes the reader stop, and tooDeep later tells this stop from a syntax
        // error.
        if (++depth <= Json::kMaxDepth) return true;
        tooDeep = true;
        return false;
    }
    bool Null() { return doc.Null(); }
    bool Bool(bool b) { return doc.Bool(b); }
    bool Int(int i) { return doc.Int(i); }
    bool Uint(unsigned u) { return doc.Uint(u); }
    bool Int64(int64_t i) { return doc.Int64(i); }
    bool Uint64(uint64_t u) { return doc.Uint64(u); }
    bool Double(double d) { return doc.Double(d); }
    bool RawNumber(const char* s, SizeType n, bool copy) { return doc.RawNumber(s, n, copy); }
    bool String(const char* s, SizeType n, bool copy) { return doc.String(s, n, copy); }
    bool StartObject() { return open() && doc.StartObject(); }
    bool Key(const char* s, SizeType n, bool copy) { return doc.Key(s, n, copy); }
    bool EndObject(SizeType members) {
        --depth;
        return doc.EndObject(members);
    }
    bool StartArray() { return open() && doc.StartArray(); }
    bool EndArray(SizeType elements) {
        --depth;
        return doc.EndArray(elements);
    }
};

// Iterative parsing keeps its state on a heap stack, so nested input does not use up the call
// stack.
constexpr unsigned kIterative = rapidjson::kParseIterativeFlag;
constexpr unsigned kRelaxedFlags = kIterative | rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag;

template <unsigned Flags>
rapidjson::ParseResult parseWith(const std::string& text, DepthLimited& handler) {
    rapidjson::ParseResult result;
    // Populate needs the events to arrive inside this callback: when it returns true, the finished
    // root value is taken from the document's internal stack.
    auto generate = [&](rapidjson::Document&) {
        rapidjson::MemoryStream ms(text.data(), text.size());
        // This stream skips a UTF-8 byte order mark at the start of the text.
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> is(ms);
        rapidjson::Reader reader;
        result = reader.Parse<Flags>(is, handler);
        return !result.IsError();
    };
    handler.doc.Populate(generate);
    return result;
}

bool fail(std::string* error, const std::string& msg) {
    if (error) *error = msg;
    return false;
}

}  // namespace

bool Json::parse(const std::string& text, rapidjson::Document& doc, std::string* error, Syntax syntax) {
    doc.SetNull();
    DepthLimited handler{doc};
    const rapidjson::ParseResult r =
        syntax == kRelaxed ? parseWith<kRelaxedFlags>(text, handler) : parseWith<kIterative>(text, handler);
    // Tested before the parse error, because a refused container also ends as one and its general
    // message would hide the real reason.
    if (handler.tooDeep) {
        doc.SetNull();
        log("JSON: document nested deeper than %d levels refused", kMaxDepth);
        return fail(error, "nested deeper than " + std::to_string(kMaxDepth) + " levels");
    }
    if (r.IsError()) {
        doc.SetNull();
        return fail(error, std::string("JSON error: ") + rapidjson::GetParseError_En(r.Code()) + " at offset " +
                               std::to_string(r.Offset()));
    }
    return true;
}

}  // namespace eng
