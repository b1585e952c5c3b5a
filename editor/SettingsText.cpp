#include "editor/SettingsText.h"

#include <optional>

#include "editor/RecentFiles.h"

namespace tavrin {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// visit(line, content) for each line: line with its end, content without it.
template <class Visit>
void ForEachLine(std::string_view text, Visit&& visit) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
        const std::string_view line = text.substr(0, length);
        visit(line, line.substr(0, end == std::string_view::npos ? length : end));
        text.remove_prefix(length);
    }
}

// A group's name is written with %XX for every byte but letters, digits and -_.
std::string EscapedName(std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.') {
            escaped += c;
        } else {
            escaped.append({'%', kHex[byte >> 4], kHex[byte & 15]});
        }
    }
    return escaped;
}

// The group's name where the line is a group header ("[name]").
std::optional<std::string> GroupName(std::string_view line) {
    if (line.empty() || line.front() != '[') return std::nullopt;
    line.remove_prefix(1);
    line = line.substr(0, line.rfind(']'));
    std::string name;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '%' && i + 2 < line.size() && HexValue(line[i + 1]) >= 0 && HexValue(line[i + 2]) >= 0) {
            name += static_cast<char>(HexValue(line[i + 1]) * 16 + HexValue(line[i + 2]));
            i += 2;
        } else {
            name += line[i];
        }
    }
    return name;
}

bool IsKeyLine(std::string_view line) { return !line.empty() && line.front() != ';' && line.front() != '#'; }

void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Reads the digits of an escape from text at i on (at most most of them, each below
// base), moving i past them.
unsigned EscapeNumber(std::string_view text, std::size_t& i, int base, int most) {
    unsigned value = 0;
    for (int n = 0; n < most && i < text.size(); ++n, ++i) {
        const int digit = HexValue(text[i]);
        if (digit < 0 || digit >= base) break;
        value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
    }
    return value;
}

// The escape at text[i] (after its backslash) onto value; i ends on its last character.
void AppendEscape(std::string_view text, std::size_t& i, std::string& value) {
    const char e = text[i];
    switch (e) {
    case 'a': value += '\a'; return;
    case 'b': value += '\b'; return;
    case 'f': value += '\f'; return;
    case 'n': value += '\n'; return;
    case 'r': value += '\r'; return;
    case 't': value += '\t'; return;
    case 'v': value += '\v'; return;
    case 'x':
        ++i;
        AppendUtf8(value, EscapeNumber(text, i, 16, 4));
        --i;
        return;
    default:
        if (e < '0' || e > '7') {
            value += e;
            return;
        }
        AppendUtf8(value, EscapeNumber(text, i, 8, 3));
        --i;
    }
}

// A value as QSettings writes a text: quotes around what holds , ; = or ends in a
// space, backslash escapes, "@@" for a leading @, a comma outside quotes making a list.
// Nothing where it is no single text.
std::optional<std::string> DecodedValue(std::string_view raw) {
    raw = Trimmed(raw);
    std::string value;
    bool quoted = false;
    std::size_t meant = 0;  // the value's length without blanks before a comment
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        if (!quoted && c == ',') return std::nullopt;
        if (!quoted && c == ';') break;  // a comment
        if (c == '\\' && i + 1 < raw.size()) AppendEscape(raw, ++i, value);
        else value += c;
        if (quoted || !IsBlank(c)) meant = value.size();
    }
    value.resize(meant);
    if (value.starts_with("@@")) return value.substr(1);
    if (value.starts_with('@')) return std::nullopt;  // a value of another type
    return value;
}

std::string EncodedValue(std::string_view value) {
    std::string encoded = value.starts_with('@') ? "@" : "";
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            encoded.append({'\\', static_cast<char>('0' + (byte >> 6)), static_cast<char>('0' + ((byte >> 3) & 7)),
                            static_cast<char>('0' + (byte & 7))});
            continue;
        }
        if (c == '\\' || c == '"') encoded += '\\';
        encoded += c;
    }
    const bool quoted = value.find_first_of(",;=") != std::string_view::npos || value.starts_with(' ') ||
                        value.ends_with(' ');
    return quoted ? '"' + encoded + '"' : encoded;
}

}  // namespace

std::vector<std::string> GroupValues(std::string_view text, std::string_view group,
                                     const std::vector<std::string>& keys) {
    std::vector<std::string> values(keys.size());
    bool inGroup = false;
    ForEachLine(text, [&](std::string_view, std::string_view content) {
        const std::string_view line = Trimmed(content);
        if (line.starts_with('[')) inGroup = GroupName(line) == group;
        if (!inGroup || !IsKeyLine(line)) return;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) return;
        const std::string_view key = Trimmed(line.substr(0, equals));
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (key == keys[i]) values[i] = DecodedValue(line.substr(equals + 1)).value_or("");
    });
    return values;
}

std::string WithGroup(std::string_view text, std::string_view group, const std::vector<SettingsEntry>& entries) {
    std::string others;
    bool inGroup = false, inAnyGroup = false, keysOutsideGroups = false;
    ForEachLine(text, [&](std::string_view whole, std::string_view content) {
        const std::string_view line = Trimmed(content);
        if (line.starts_with('[')) {
            inGroup = GroupName(line) == group;
            inAnyGroup = true;
        }
        if (inGroup) return;
        keysOutsideGroups = keysOutsideGroups || (!inAnyGroup && IsKeyLine(line));
        others.append(whole);
    });
    std::string written = '[' + EscapedName(group) + "]\n";
    for (const SettingsEntry& entry : entries) written += entry.key + '=' + EncodedValue(entry.value) + '\n';
    // Keys before any group belong to the general group, which now needs its name.
    if (keysOutsideGroups) written += "\n[General]\n";
    else if (!others.empty()) written += '\n';
    if (!others.empty() && others.back() != '\n') others += '\n';
    return written + others;
}

namespace {

std::vector<std::string> RecentFileKeys(std::size_t count) {
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < count; ++i) keys.push_back(RecentFiles::KeyName(static_cast<int>(i)));
    return keys;
}

}  // namespace

std::vector<std::string> RecentFileValues(std::string_view text) {
    return GroupValues(text, RecentFiles::kSection, RecentFileKeys(RecentFiles::kMaxEntries));
}

std::string WithRecentFiles(std::string_view text, const std::vector<std::string>& entries) {
    const std::vector<std::string> keys = RecentFileKeys(entries.size());
    std::vector<SettingsEntry> group;
    for (std::size_t i = 0; i < entries.size(); ++i) group.push_back({keys[i], entries[i]});
    return WithGroup(text, RecentFiles::kSection, group);
}

}  // namespace tavrin
