/*
 * Checks the first step in reading a script: split_script() cuts the text into numbered lines and
 * split_line() cuts a line into words. A word keeps, besides its text, which characters were
 * quoted, so that later steps can tell punctuation from part of a name. Text that is not closed
 * properly throws ScriptError instead of giving partial words.
 */
#include <gtest/gtest.h>

#include "app/script.h"

namespace hd {
namespace {

// Keeps only the text of each word; what was quoted is lost here and is tested separately below.
std::vector<std::string> texts(const std::string& line) {
    std::vector<std::string> out;
    for (auto& t : split_line(line)) out.push_back(t.text);
    return out;
}

TEST(ScriptText, SplitsWordsStringsGroupsAndComments) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    // A # opens a comment only where a word would begin, so "a#b" stays whole and a quoted # is
    // plain text. Quotes can cover part of a word, as in "/Main Camera".fov, which joins into one
    // word. An empty pair of quotes still gives a word, so an empty string can be passed as an
    // argument.
    const Case cases[] = {
        {"expect  /A.active\t== true", {"expect", "/A.active", "==", "true"}},
        {"set Label.text \"two words # not a comment\"", {"set", "Label.text", "two words # not a comment"}},
        {"set /A.position (1, 2, 3)  # a comment", {"set", "/A.position", "(1, 2, 3)"}},
        {"expect /A.color == rgba(1, 0, 0.5, 1)", {"expect", "/A.color", "==", "rgba(1, 0, 0.5, 1)"}},
        {"print \"/Main Camera\".fov", {"print", "/Main Camera.fov"}},
        {"expect log \"say \\\"hi\\\" \\\\ ok\"", {"expect", "log", "say \"hi\" \\ ok"}},
        {"# only a comment", {}},
        {"set a#b 1", {"set", "a#b", "1"}},
        {"set prefs Name \"\"", {"set", "prefs", "Name", ""}},
    };
    for (auto& c : cases) EXPECT_EQ(texts(c.line), c.words) << c.line;
}

TEST(ScriptText, MarksQuotedCharactersAsLiteral) {
    // The quoted part is 12 characters long and fills positions 0 to 11. The dot at 5 is therefore
    // part of the name, while the one at 12 separates the member.
    auto t = split_line("\"/Main.Camera\".fov").front();
    EXPECT_EQ(t.text, "/Main.Camera.fov");
    EXPECT_FALSE(t.quoted);      // partly quoted
    EXPECT_FALSE(t.is(5, '.'));  // the dot inside the name
    EXPECT_TRUE(t.is(12, '.'));  // the member dot
    EXPECT_TRUE(split_line("\"x\"").front().quoted);
}

TEST(ScriptText, UnclosedStringsAndParenthesesNameTheLine) {
    for (const char* bad : {"ok\nset A.b \"open", "ok\nset A.b (1, 2", "ok\nset A.b 1)"}) {
        try {
            split_script(bad);
            ADD_FAILURE() << bad;
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
        }
    }
}

TEST(ScriptText, KeepsLineNumbersAcrossBlankAndCommentLines) {
    // Blank and comment lines give no entry but still advance the count, so "frames 3" is the
    // second entry with number 4. Its indentation and trailing comment are gone from the text.
    auto lines = split_script("start A\n\n# note\n  frames 3   # three\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].number, 4);
    EXPECT_EQ(lines[1].text, "frames 3");
}

}  // namespace
}  // namespace hd
