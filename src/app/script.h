#pragma once
// Driver script text: one command a line, words separated by spaces, "#" starting a comment,
// strings in double quotes, "( ... )" kept together so vectors and colours may hold spaces.
#include <stdexcept>
#include <string>
#include <vector>

namespace hd {

struct Token {
    std::string text;           // quotes removed, escapes applied
    std::vector<bool> literal;  // per character of text: written inside quotes
    bool quoted = false;        // the whole token was one quoted string

    // Whether text[i] is syntax (written outside quotes) and equals ch.
    bool is(size_t i, char ch) const { return i < text.size() && text[i] == ch && !literal[i]; }
};

struct ScriptLine {
    int number = 0;    // 1-based
    std::string text;  // as written, comment and outer spaces removed
    std::vector<Token> tokens;
};

// Thrown for a script that cannot be played: the driver exits 2.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Splits a script into its non-empty lines. Throws ScriptError naming the line for an
// unterminated string or parenthesis.
std::vector<ScriptLine> split_script(const std::string& text);
// One line's tokens; the same rules.
std::vector<Token> split_line(const std::string& line);

}  // namespace hd
