/*
 * Turns driver script text into lines of tokens. split_script numbers the lines and passes each to
 * tokenize, which split_line also uses for a single line, so both follow the same quoting and
 * bracket rules. Errors are thrown as ScriptError, and split_script adds the line number and text
 * to them.
 */
#include "script.h"

#include <cctype>
#include <sstream>

namespace hd {

namespace {

// "\r" counts as space, so scripts with Windows line ends read the same.
bool space(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && space(s[b])) ++b;
    while (e > b && space(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// Reads one line; returns its tokens and where its comment starts (npos for none).
std::vector<Token> tokenize(const std::string& line, size_t& comment) {
    std::vector<Token> out;
    comment = std::string::npos;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && space(line[i])) ++i;
        if (i >= line.size()) break;
        // Only a "#" where a token would begin starts a comment: in "a#b" it stays part of the
        // word.
        if (line[i] == '#') {
            comment = i;
            break;
        }
        Token t;
        int depth = 0;
        bool any_unquoted = false, any_quoted = false;
        // Spaces end a token only outside brackets: "set A.b (1, 2)" gives three tokens, the last
        // being "(1, 2)".
        while (i < line.size() && (depth > 0 || !space(line[i]))) {
            char c = line[i];
            if (c == '"') {
                any_quoted = true;
                ++i;
                bool closed = false;
                while (i < line.size()) {
                    char q = line[i++];
                    if (q == '"') {
                        closed = true;
                        break;
                    }
                    if (q == '\\' && i < line.size()) {
                        char e = line[i++];
                        q = e == 'n' ? '\n' : e == 't' ? '\t' : e;
                    }
                    t.text += q;
                    // literal must grow with text, one entry per character, because Token::is
                    // indexes both with the same i.
                    t.literal.push_back(true);
                }
                if (!closed) throw ScriptError("a string is not closed with \"");
                continue;
            }
            if (c == '(') ++depth;
            if (c == ')' && --depth < 0) throw ScriptError("\")\" without \"(\"");
            any_unquoted = true;
            t.text += c;
            t.literal.push_back(false);
            ++i;
        }
        if (depth > 0) throw ScriptError("\"(\" is not closed with \")\"");
        // An empty string "" gives a token with no text but quoted set; a mix such as a"b" is not
        // quoted.
        t.quoted = any_quoted && !any_unquoted;
        out.push_back(std::move(t));
    }
    return out;
}

}  // namespace

std::vector<Token> split_line(const std::string& line) {
    size_t comment;
    return tokenize(line, comment);
}

std::vector<ScriptLine> split_script(const std::string& text) {
    std::vector<ScriptLine> lines;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        ScriptLine l;
        l.number = number;
        size_t comment;
        try {
            l.tokens = tokenize(raw, comment);
        } catch (const ScriptError& e) {
            throw ScriptError("line " + std::to_string(number) + ": " + e.what() + ": " + trim(raw));
        }
        // Blank and comment-only lines are dropped, but they were counted, so numbers match the
        // file.
        if (l.tokens.empty()) continue;
        l.text = trim(comment == std::string::npos ? raw : raw.substr(0, comment));
        lines.push_back(std::move(l));
    }
    return lines;
}

}  // namespace hd
