// The one JSON parse of the system: scene files, armature and skeleton descriptors, the resource
// list and level files all read their documents through Json::parse.
//
// The parse is iterative (RapidJSON's iterative parser), so however deep a document nests, the
// call stack does not grow with it. A document nested deeper than kMaxDepth arrays and objects
// (1024) is refused while it is read, before anything is built from it, and the refusal is logged
// once per document ("JSON: document nested deeper than 1024 levels refused"). Readers that walk a
// document recursively may thus rely on at most kMaxDepth levels.
#pragma once
#include <rapidjson/document.h>

#include <string>

namespace eng {

class Json {
public:
    static constexpr int kMaxDepth = 1024;

    enum Syntax {
        kRelaxed,   // comments and trailing commas allowed (the engine's own resource files)
        kStrict     // plain JSON
    };

    // Parses text into doc; false with a message in *error (when given) for a syntax error, a
    // document nested too deep, or empty text.
    static bool parse(const std::string& text, rapidjson::Document& doc, std::string* error = nullptr,
                      Syntax syntax = kRelaxed);
};

}  // namespace eng
