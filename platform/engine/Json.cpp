/*
 * Turns JSON text into a tree of Json values and writes such a tree back as compact text. Parsing
 * runs a recursive descent reader over the text with one shared position that moves forward as
 * tokens are taken; the first error ends the whole parse and yields a null value. The typed
 * readers fall back to the caller's default when the stored type does not fit, so lookups can be
 * chained without checks. Writing recurses the same way, appending to a single output string.
 */
#include "Json.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zv {

namespace {

// One null shared by all failed lookups: operator[] returns a reference, which must outlive the
// call. It is built on first use, so no static initialisation order matters.
const Json &nullJson()
{
    static const Json value;
    return value;
}

// Each method returning bool expects m_pos at the start of its token and leaves it just past the
// token on success. After a false from value, string or hex4 the position means nothing, as the
// parse is given up.
class Reader
{
public:
    explicit Reader(const std::string &text) : m_s(text) {}

    bool parse(Json &out)
    {
        if (!value(out, 0))
            return false;
        skipSpace();
        // Anything but whitespace after the value fails the parse, so "{} x" is rejected.
        return m_pos == m_s.size();
    }

private:
    void skipSpace()
    {
        while (m_pos < m_s.size() && (m_s[m_pos] == ' ' || m_s[m_pos] == '\t' || m_s[m_pos] == '\n' || m_s[m_pos] == '\r'))
            ++m_pos;
    }

    // Moves m_pos only on a full match, so value can try one word after another and then a number
    // from the same place.
    bool literal(const char *word)
    {
        size_t n = 0;
        while (word[n]) {
            if (m_pos + n >= m_s.size() || m_s[m_pos + n] != word[n])
                return false;
            ++n;
        }
        m_pos += n;
        return true;
    }

    // Picks the sequence length by the size of cp, six bits to each trailing byte: 0x20AC becomes
    // E2 82 AC.
    static void appendUtf8(std::string &out, unsigned cp)
    {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    bool hex4(unsigned &cp)
    {
        // Checked once up front, so the loop can read four characters without testing the end
        // again.
        if (m_pos + 4 > m_s.size())
            return false;
        cp = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = m_s[m_pos++];
            cp <<= 4;
            if (c >= '0' && c <= '9')
                cp |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                cp |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                cp |= static_cast<unsigned>(c - 'A' + 10);
            else
                return false;
        }
        return true;
    }

    // The caller has already seen the opening quote at m_pos. Fails when the text ends before the
    // closing quote.
    bool string(std::string &out)
    {
        ++m_pos; // opening quote
        while (m_pos < m_s.size()) {
            const char c = m_s[m_pos++];
            if (c == '"')
                return true;
            // Bytes are copied unchanged, so UTF-8 in the text passes through as it is.
            if (c != '\\') {
                out += c;
                continue;
            }
            if (m_pos >= m_s.size())
                return false;
            const char e = m_s[m_pos++];
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                unsigned cp = 0;
                if (!hex4(cp))
                    return false;
                // Characters beyond 0xFFFF are written as two escapes. The second needs six more
                // characters, and that length test comes first to keep the two index reads in
                // bounds.
                if (cp >= 0xD800 && cp < 0xDC00 && m_pos + 6 <= m_s.size() && m_s[m_pos] == '\\' && m_s[m_pos + 1] == 'u') {
                    m_pos += 2;
                    unsigned low = 0;
                    if (!hex4(low))
                        return false;
                    // Each half carries ten bits: D83D followed by DE00 gives 0x10000 + 0xF400 +
                    // 0x200 = 0x1F600.
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                }
                appendUtf8(out, cp);
                break;
            }
            default:
                return false;
            }
        }
        return false;
    }

    bool value(Json &out, int depth)
    {
        // Each nested array or object takes a level of the call stack; the limit keeps deeply
        // nested text from exhausting it. The outermost value is at depth 0.
        if (depth > 200)
            return false;
        skipSpace();
        if (m_pos >= m_s.size())
            return false;
        const char c = m_s[m_pos];
        if (c == '{') {
            ++m_pos;
            out = Json::object();
            skipSpace();
            if (m_pos < m_s.size() && m_s[m_pos] == '}') {
                ++m_pos;
                return true;
            }
            for (;;) {
                skipSpace();
                // Reached after a comma as well, so a trailing comma as in {"a":1,} fails here.
                if (m_pos >= m_s.size() || m_s[m_pos] != '"')
                    return false;
                std::string key;
                if (!string(key))
                    return false;
                skipSpace();
                if (m_pos >= m_s.size() || m_s[m_pos] != ':')
                    return false;
                ++m_pos;
                Json member;
                if (!value(member, depth + 1))
                    return false;
                out.set(key, std::move(member));
                skipSpace();
                if (m_pos < m_s.size() && m_s[m_pos] == ',') {
                    ++m_pos;
                    continue;
                }
                if (m_pos < m_s.size() && m_s[m_pos] == '}') {
                    ++m_pos;
                    return true;
                }
                return false;
            }
        }
        if (c == '[') {
            ++m_pos;
            out = Json::array();
            skipSpace();
            if (m_pos < m_s.size() && m_s[m_pos] == ']') {
                ++m_pos;
                return true;
            }
            for (;;) {
                Json item;
                // After a trailing comma, as in [1,], this call meets the bracket, finds no number
                // and fails.
                if (!value(item, depth + 1))
                    return false;
                out.push(std::move(item));
                skipSpace();
                if (m_pos < m_s.size() && m_s[m_pos] == ',') {
                    ++m_pos;
                    continue;
                }
                if (m_pos < m_s.size() && m_s[m_pos] == ']') {
                    ++m_pos;
                    return true;
                }
                return false;
            }
        }
        if (c == '"') {
            std::string s;
            if (!string(s))
                return false;
            out = Json(std::move(s));
            return true;
        }
        if (literal("true")) {
            out = Json(true);
            return true;
        }
        if (literal("false")) {
            out = Json(false);
            return true;
        }
        if (literal("null")) {
            out = Json();
            return true;
        }
        const char *begin = m_s.c_str() + m_pos;
        char *end = nullptr;
        const double d = std::strtod(begin, &end);
        // strtod took nothing, so the text here is no kind of value at all.
        if (end == begin)
            return false;
        m_pos += static_cast<size_t>(end - begin);
        out = Json(d);
        return true;
    }

    // A reference, not a copy: the text must outlive the reader.
    const std::string &m_s;
    size_t m_pos = 0;
};

void escapeTo(std::string &out, const std::string &s)
{
    out += '"';
    for (const char ch : s) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass the test for
        // control characters below.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += ch;
            }
        }
    }
    out += '"';
}

} // namespace

Json Json::array()
{
    Json j;
    j.m_type = Type::Array;
    return j;
}

Json Json::object()
{
    Json j;
    j.m_type = Type::Object;
    return j;
}

// A failed parse gives null and drops what was read so far. The text "null" gives the same value,
// so only ok tells the two apart.
Json Json::parse(const std::string &text, bool *ok)
{
    Json out;
    Reader reader(text);
    const bool good = reader.parse(out);
    if (ok)
        *ok = good;
    return good ? out : Json();
}

// Converts nothing: a number gives the fallback, not its digits.
std::string Json::str(const std::string &fallback) const
{
    return m_type == Type::String ? m_string : fallback;
}

double Json::num(double fallback) const
{
    if (m_type == Type::Number)
        return m_number;
    // A string counts only when strtod consumes it to its end: "12.5" gives 12.5, "12px" the
    // fallback. An empty one is excluded because it would pass that end test and read as 0.
    if (m_type == Type::String && !m_string.empty()) {
        char *end = nullptr;
        const double d = std::strtod(m_string.c_str(), &end);
        if (end && *end == '\0')
            return d;
    }
    return fallback;
}

// Strings are not interpreted, so "true" in quotes gives the fallback.
bool Json::boolean(bool fallback) const
{
    if (m_type == Type::Bool)
        return m_bool;
    if (m_type == Type::Number)
        return m_number != 0;
    return fallback;
}

// Linear search in m_members. The reference points into that vector, so a later set that adds a
// key may invalidate it.
const Json &Json::operator[](const std::string &key) const
{
    for (const auto &m : m_members) {
        if (m.first == key)
            return m.second;
    }
    return nullJson();
}

// Replaces the value of an existing key in place, so keys stay unique: parsing {"a":1,"b":2,"a":3}
// leaves a as 3, still ahead of b. A null value becomes an object here. The returned reference
// holds until another key is added.
Json &Json::set(const std::string &key, Json value)
{
    m_type = Type::Object;
    for (auto &m : m_members) {
        if (m.first == key) {
            m.second = std::move(value);
            return m.second;
        }
    }
    m_members.emplace_back(key, std::move(value));
    return m_members.back().second;
}

bool Json::has(const std::string &key) const
{
    for (const auto &m : m_members) {
        if (m.first == key)
            return true;
    }
    return false;
}

// Turns a null value into an array. The returned reference may dangle after the next push.
Json &Json::push(Json value)
{
    m_type = Type::Array;
    m_items.push_back(std::move(value));
    return m_items.back();
}

// Counts members for anything but an array, so a string gives 0, not its length.
size_t Json::size() const
{
    return m_type == Type::Array ? m_items.size() : m_members.size();
}

std::string Json::dump() const
{
    std::string out;
    dumpTo(out);
    return out;
}

// Appends to the caller's string, so nested values need no temporary strings of their own.
void Json::dumpTo(std::string &out) const
{
    switch (m_type) {
    case Type::Null: out += "null"; break;
    case Type::Bool: out += m_bool ? "true" : "false"; break;
    case Type::Number: {
        char buf[32];
        // Whole numbers print without fraction or exponent, 5.0 as 5. The bound lies just under
        // 2^53, where a double still holds every integer exactly, and keeps the cast within long
        // long. Other finite values get 17 digits, enough to read back the same double; infinity
        // and NaN have no JSON form and become 0.
        if (std::isfinite(m_number) && std::floor(m_number) == m_number && std::fabs(m_number) < 9.0e15)
            std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(m_number));
        else if (std::isfinite(m_number))
            std::snprintf(buf, sizeof buf, "%.17g", m_number);
        else
            std::snprintf(buf, sizeof buf, "0");
        out += buf;
        break;
    }
    case Type::String: escapeTo(out, m_string); break;
    case Type::Array: {
        out += '[';
        bool first = true;
        for (const Json &item : m_items) {
            if (!first)
                out += ',';
            first = false;
            item.dumpTo(out);
        }
        out += ']';
        break;
    }
    case Type::Object: {
        out += '{';
        bool first = true;
        for (const auto &m : m_members) {
            if (!first)
                out += ',';
            first = false;
            escapeTo(out, m.first);
            out += ':';
            m.second.dumpTo(out);
        }
        out += '}';
        break;
    }
    }
}

} // namespace zv
