// The event passed with every touch and key callback, and the key codes of the keyboard.
// `KeyCode::Back` is the Android back key.
#pragma once

namespace eng {

enum class KeyCode { None, Back, Menu, Enter, Escape };

class Event {
public:
    enum class Type { Touch, Key };
    explicit Event(Type t = Type::Touch) : m_type(t) {}
    Type type() const { return m_type; }

private:
    Type m_type;
};

}  // namespace eng
