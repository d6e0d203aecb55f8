// Shared reading of the animation descriptors (editor armatures and DragonBones): JSON parsing
// with comments and trailing commas (through Json::parse, with its depth limit), and the bone
// list both formats use.
#pragma once
#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "eng/BoneData.h"

namespace eng {

class AnimJson {
public:
    // Parses text into doc; false with a message in *error.
    static bool parse(const std::string& text, rapidjson::Document& doc, std::string* error);
    // The "format" member equals the expected id.
    static bool hasFormat(const rapidjson::Value& v, const char* format);
    // Reads a "bones" array; bones must have unique non-empty names and parents named in the
    // list, without cycles. Positions are multiplied by scale.
    static bool readBones(const rapidjson::Value& arr, std::vector<BoneData>& out, float scale, std::string* error);

    static bool readVec2(const rapidjson::Value& v, Vec2& out);
    static std::string str(const rapidjson::Value& obj, const char* key, const std::string& def = "");
    static bool number(const rapidjson::Value& obj, const char* key, double& out);   // true when absent or a number
    static bool integer(const rapidjson::Value& obj, const char* key, int& out);     // true when absent or an int
    static bool boolean(const rapidjson::Value& obj, const char* key, bool& out);    // true when absent or a bool
};

}  // namespace eng
