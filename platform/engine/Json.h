#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zv {

// A small JSON value for the engine's data files and replies. The engine
// links no Qt, so it carries its own reader and writer.
class Json
{
public:
    enum class Type { Null, Bool, Number, String, Array, Object };

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool b) : m_type(Type::Bool), m_bool(b) {}
    Json(int n) : m_type(Type::Number), m_number(n) {}
    Json(int64_t n) : m_type(Type::Number), m_number(static_cast<double>(n)) {}
    Json(double n) : m_type(Type::Number), m_number(n) {}
    Json(const char *s) : m_type(Type::String), m_string(s) {}
    Json(std::string s) : m_type(Type::String), m_string(std::move(s)) {}

    static Json array();
    static Json object();
    static Json parse(const std::string &text, bool *ok = nullptr);

    Type type() const { return m_type; }
    bool isNull() const { return m_type == Type::Null; }
    bool isObject() const { return m_type == Type::Object; }
    bool isArray() const { return m_type == Type::Array; }
    bool isString() const { return m_type == Type::String; }
    bool isNumber() const { return m_type == Type::Number; }

    std::string str(const std::string &fallback = std::string()) const;
    double num(double fallback = 0) const;
    bool boolean(bool fallback = false) const;

    // Object access; a missing key reads as null.
    const Json &operator[](const std::string &key) const;
    Json &set(const std::string &key, Json value);
    bool has(const std::string &key) const;
    const std::vector<std::pair<std::string, Json>> &members() const { return m_members; }

    // Array access.
    const std::vector<Json> &items() const { return m_items; }
    Json &push(Json value);
    size_t size() const;

    std::string dump() const;

private:
    void dumpTo(std::string &out) const;

    Type m_type = Type::Null;
    bool m_bool = false;
    double m_number = 0;
    std::string m_string;
    std::vector<Json> m_items;
    // Insertion order kept, so replies read in the order they were built.
    std::vector<std::pair<std::string, Json>> m_members;
};

} // namespace zv
