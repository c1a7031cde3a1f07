/*
 * Checks how the art loader accepts, refuses and reports asset folders, first on a tiny generated
 * folder and then on copies of the app's own assets. The common pattern is to start from assets
 * that load, change one thing, load again and compare the error text, so that a failure points at
 * that one change. Art::load covers what can be told from the files alone; load_app_art,
 * check_built and check_placed add what the app's code needs from them. The last tests read the
 * real assets through art() and check layout sizes, banner room and legibility. Expected messages
 * quote names and coordinates, so a change to the assets or to a message's wording has to be
 * matched here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include <sys/stat.h>

#include "art/art.h"
#include "exercises/common/feedback.h"
#include "shell/ad_placeholders.h"
#include "shell/sections.h"
#include "stage/drawn.h"
#include "support/harness.h"

namespace tapsums::test {

namespace fs = std::filesystem;

namespace {

// A tiny asset folder: a few colours, one symbol, one screen, one picture, then the given
// fault.
struct Fixture {
    // Declared before dir because members are initialised in the order they are declared: dir
    // takes its path from tmp.
    TempDir tmp;
    const fs::path dir = tmp.path();
    Fixture() {
        // The two subfolders must exist before the first write, since an output stream creates a
        // file but not the folder it stands in.
        fs::create_directories(dir / "screens");
        fs::create_directories(dir / "pictures");
        write("colours.json", R"({"text": "#141E46", "white": "#FFFFFF", "blue": "#2E6FD0", "black": "#000000",
            "pale": "#E8EEF7", "other": "#123456"})");
        write("symbols.json", R"({"Tile": {"kind": "box", "w": 10, "h": 10,
            "children": [{"name": "textnumber", "kind": "text"}]}})");
        write("screens/index.json", R"({"S": "s"})");
        write("screens/s.json", R"({"elements": [{"name": "t", "type": "Tile", "x": 1, "y": 2}]})");
        write("pictures/p.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='1' height='1'/>");
    }
    // Opens the file afresh, so a second write of the same name replaces the first text whole;
    // that is how a test swaps a good file for a damaged one. The stream is a temporary and closes
    // at the end of the statement, which puts the text on disk before a following Art::load reads
    // it.
    void write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
    // Loads the folder and gives the ArtError's text, or an empty string when the load succeeds.
    // An exception of another type is not caught here and fails the test that called, so a fault
    // has to arrive as an ArtError to count as reported.
    std::string error() {
        try {
            Art::load(dir);
        } catch (const ArtError& e) {
            return e.what();
        }
        return "";
    }
};

}  // namespace

TEST(ArtLoader, TheFixtureLoadsAndBuildsFreshElements) {
    Fixture f;
    Art a = Art::load(f.dir);
    // Both screens are kept alive together, so the pointer comparison below means two separate
    // elements: a freed first screen could have lent its address to the second.
    auto s1 = a.build_screen("S");
    auto s2 = a.build_screen("S");
    ASSERT_EQ(s1->children().size(), 1u);
    EXPECT_EQ(s1->children()[0]->type, "Tile");
    EXPECT_EQ(s1->children()[0]->x, 1);
    EXPECT_NE(s1->children()[0].get(), s2->children()[0].get());
    ASSERT_NE(s1->children()[0]->child("textnumber"), nullptr);
    // a text that names no colour takes the palette's "text"
    EXPECT_EQ(s1->children()[0]->child("textnumber")->text->format.colour, (Colour{0x14, 0x1E, 0x46, 255}));
    EXPECT_EQ(a.text_colour(), (Colour{0x14, 0x1E, 0x46, 255}));
}

// The badge counts its x from the right edge of a parent 10 wide, so -4 comes out at 10 - 4 = 6.
// placed_x is relative to the parent, which is why the tile's own x of 1 on the screen does not
// enter. The text names no anchor and must come out as Left.
TEST(ArtLoader, AnAnchorSaysWhichParentEdgeAChildsXCountsFrom) {
    Fixture f;
    f.write("symbols.json", R"({"Tile": {"kind": "box", "w": 10, "h": 10, "children": [
        {"name": "badge", "kind": "box", "x": -4, "anchor": "right"}, {"name": "textnumber", "kind": "text"}]}})");
    auto s = Art::load(f.dir).build_screen("S");
    EXPECT_EQ(s->find("badge")->anchor, Anchor::Right);
    EXPECT_EQ(s->find("badge")->placed_x(), 6);
    EXPECT_EQ(s->find("textnumber")->anchor, Anchor::Left);
}

// Three tiles tell replacing from merging. "a" takes the flat look, which has no border, so the
// type's blue border and its width of 3 must both be gone rather than left over. "b" gets the same
// look through its type and then a fill of its own, so the black wins while the look's radius of
// 10 stays. "c" names no look and keeps the type's width of 3, which shows that the other two did
// not alter the shared type.
TEST(ArtLoader, ANamedLookReplacesTheTypesBoxLookAndAnInstanceMayStillTweakIt) {
    Fixture f;
    f.write("looks.json", R"({"flat": {"fill": "pale", "radius": 10}})");
    f.write("symbols.json", R"({"Tile": {"kind": "box", "w": 10, "h": 10, "fill": "white",
        "border": "blue", "border_width": 3, "radius": 14},
        "FlatTile": {"type": "Tile", "look": "flat"}})");
    f.write("screens/s.json", R"({"elements": [{"name": "a", "type": "Tile", "x": 0, "y": 0, "look": "flat"},
        {"name": "b", "type": "FlatTile", "x": 0, "y": 0, "fill": "black"},
        {"name": "c", "type": "Tile", "x": 0, "y": 0}]})");
    Art a = Art::load(f.dir);
    auto s = a.build_screen("S");
    const Element& flat = *s->find("a");
    EXPECT_EQ(flat.look.fill, (Colour{0xE8, 0xEE, 0xF7, 255}));
    EXPECT_FALSE(flat.look.border.has_value());
    EXPECT_EQ(flat.look.border_width, 0);
    EXPECT_EQ(flat.look.radius, 10);
    EXPECT_EQ(s->find("b")->type, "FlatTile");
    EXPECT_EQ(s->find("b")->look.fill, (Colour{0, 0, 0, 255}));
    EXPECT_EQ(s->find("b")->look.radius, 10);
    EXPECT_EQ(s->find("c")->look.border_width, 3);
}

// One damaged file for the small folder and the piece of the message it must cause. The text is a
// std::string because some rows are assembled at run time, up to about a megabyte long.
struct Broken {
    const char* file;
    std::string text;
    const char* expect;  // both the file and the fault must be named
};

// Damaged files too large to write out by hand.
std::string nested_children(int depth, const std::string& child) {
    // Opens `depth` copies of `child` inside one group and then closes them. The child text must
    // open exactly one object and one array, because each level is closed with "]}" and a
    // different opening would give bad JSON instead of deep JSON.
    std::string s = R"({"elements": [{"name": "t", "kind": "group", "x": 0, "y": 0, "children": [)";
    for (int i = 0; i < depth; ++i) s += child;
    for (int i = 0; i < depth; ++i) s += "]}";
    return s + "]}]}";
}
std::string svg_with(const std::string& body) {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'>" + body + "</svg>";
}
// Joins n copies with nothing between them, so a separator has to be part of `part`. The JSON
// lists below pass "box," and add a last item without a comma.
std::string repeated(const std::string& part, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += part;
    return s;
}
// Each level is 14 characters to open and 2 to close, so 60,000 levels take 960,000 bytes. That
// stays under the 1024 KiB limit on a file, so this text is refused for its depth and not for its
// size; raising the count to 66,000 would cross that limit.
const std::string kDeepLayout = nested_children(60'000, R"({"children": [)");
// 20 levels open 40 brackets and the outer layout 4 more, 44 in all, which is within the 64 levels
// the first check allows. The text therefore gets past that check and must be refused by the later
// one, which can name the element and its child.
const std::string kDeepButUsable = nested_children(20, R"({"name": "d", "kind": "group", "children": [)");
// Valid JSON with an empty list, oversized by its blanks alone: 1,048,576 spaces and 16 other
// characters, just past 1024 KiB. Nothing but the size can be refused here.
const std::string kHugeJson = R"({"elements": [)" + std::string(1 << 20, ' ') + "]}";
// The comment's 32,768 letters fill 32 KiB by themselves, so the tags around them push the file
// over the limit although nothing is drawn.
const std::string kHugeSvg = svg_with("<!--" + std::string(32 << 10, 'x') + "-->");
// 257 rectangles of 28 characters each come to about 7 KiB, well below the picture size limit, so
// the count of elements is what is refused.
const std::string kManyShapes = svg_with(repeated("<rect width='1' height='1'/>", 257));
// The path holds 2 numbers for its start and 2 for each of 1,000 lines, 2,002 together, which
// passes the limit of 2,000 while the text stays near 5 KB and in a single shape.
const std::string kManyNumbers = svg_with("<path d='M0 0" + repeated(" L1 1", 1000) + "'/>");
const std::string kBox = R"({"name": "b", "kind": "box", "x": 0, "y": 0, "w": 1, "h": 1})";
// 256 boxes followed by a comma and one without make 257, one more than a layout may build.
const std::string kManyElements = R"({"elements": [)" + repeated(kBox + ",", 256) + kBox + "]}";
// 128 tiles of two elements each, and one more box
const std::string kManyTiles =
    R"({"elements": [)" + repeated(R"({"name": "t", "type": "Tile", "x": 1, "y": 2},)", 128) + kBox + "]}";
// The type has 256 boxes and one text as children, and its own element counts too: 256 + 1 + 1 =
// 258, the number the expected message gives.
const std::string kManyParts = R"({"Tile": {"kind": "box", "w": 10, "h": 10, "children": [)" +
                               repeated(kBox + ",", 256) + R"({"name": "textnumber", "kind": "text"}]}})";

class ArtBroken : public ::testing::TestWithParam<Broken> {};

// The folder is sound until the row's file is written over it, so the message must come from that
// file. A load that succeeds gives an empty string, in which the expected piece is not found, and
// the test fails. The message must also be a single line below 300 characters even when the fault
// quotes a huge name, and the output on failure is cut to 300 characters for the same reason.
TEST_P(ArtBroken, OneLineNamingFileAndFault) {
    Fixture f;
    f.write(GetParam().file, GetParam().text);
    const std::string e = f.error();
    EXPECT_NE(e.find(GetParam().expect), std::string::npos) << e.substr(0, 300);
    EXPECT_EQ(e.find('\n'), std::string::npos) << e.substr(0, 300);
    EXPECT_LT(e.size(), 300u) << e.substr(0, 300);
}

// Neighbouring rows often differ in the stage that catches them. An x of 1e400 overflows while the
// JSON is parsed and is reported as bad JSON, while 1e308 parses and is caught by the field's
// range. In a picture 1e39 fits a double but not a float, whose largest value is about 3.4e38.
// "#FFFFFF" is a well-formed colour and is still refused in a layout, where a name from
// colours.json is wanted. The layout z is absent from the index and included by nothing, yet its
// 257 elements are counted as well.
INSTANTIATE_TEST_SUITE_P(
    Faults, ArtBroken,
    ::testing::Values(
        Broken{"screens/s.json", R"({"elements": [{"name": "t", "type": "Nope", "x": 1, "y": 2}]})",
               "assets/screens/s.json: element 0 't': unknown type 'Nope'"},
        Broken{"screens/s.json", R"({"elements": [{"name": "t", "type": "Tile", "y": 2}]})",
               "assets/screens/s.json: element 0 't': missing field 'x'"},
        Broken{"screens/s.json", R"({"elements": [{"name": "t", "type": "Tile", "x": 1, "y": 2,)",
               "assets/screens/s.json: bad JSON"},
        Broken{"symbols.json", R"({"Tile": {"kind": "picture", "picture": "missing"}})",
               "picture 'missing' not found"},
        // colours: every one the art gives is named in colours.json
        Broken{"symbols.json", R"({"Tile": {"kind": "box", "fill": "red"}})",
               "assets/symbols.json: type 'Tile': unknown colour 'red' (see assets/colours.json)"},
        Broken{"screens/s.json", R"({"elements": [{"name": "t", "type": "Tile", "x": 1, "y": 2, "fill": "#FFFFFF"}]})",
               "assets/screens/s.json: element 0 't': unknown colour '#FFFFFF'"},
        Broken{"screens/s.json",
               R"({"elements": [{"name": "t", "type": "Tile", "x": 1, "y": 2, "set": {"textnumber": {"color": "ink"}}}]})",
               "assets/screens/s.json: element 0 't': set 'textnumber': unknown colour 'ink'"},
        Broken{"looks.json", R"({"flat": {"border": 5}})", "assets/looks.json: look 'flat': 'border' must name a colour"},
        Broken{"colours.json", R"({"text": "#000000", "sea": "#12345"})",
               "assets/colours.json: colour 'sea': bad colour '#12345' (want #RRGGBB or #RRGGBBAA)"},
        Broken{"colours.json", R"({"text": "#000000", "sea": 255})", "assets/colours.json: colour 'sea': must be a colour text"},
        Broken{"colours.json", R"({"ink": "#000000"})",
               "assets/colours.json: missing colour 'text', the ink of a text that names none"},
        Broken{"colours.json", R"(["#000000"])", "assets/colours.json: must be an object of colours"},
        Broken{"screens/index.json", R"({"S": "nowhere"})", "assets/screens/index.json: 'S' names unknown layout"},
        Broken{"screens/s.json", R"({"elements": [{"name": "t", "type": "Tile", "x": 1, "y": 2, "colour": "#000000"}]})",
               "unknown field 'colour'"},
        Broken{"screens/s.json", R"({"elements": [{"include": "other"}]})", "include of unknown layout 'other'"},
        Broken{"screens/s.json", R"({"elements": [{"name": "t", "type": "Tile", "x": 1, "y": 2},
               {"name": "t", "type": ")" + std::string(100000, 'W') + R"(", "x": 1, "y": 2}]})",
               "assets/screens/s.json: element 1 't': unknown type 'WWWWWWWWWW"},
        Broken{"screens/s.json", R"({"elements": [{"name": "t", "type": "Tile", "x": 1, "y": 2, "look": "none"}]})",
               "assets/screens/s.json: element 0 't': unknown look 'none'"},
        Broken{"screens/s.json", R"({"elements": [{"name": "t", "type": "Tile", "x": 1, "y": 2, "anchor": "top"}]})",
               "assets/screens/s.json: element 0 't': bad anchor 'top' (want left or right)"},
        Broken{"screens/s.json", R"({"elements": [{"name": "t", "kind": "text", "x": 1, "y": 2, "align": "centre"}]})",
               "assets/screens/s.json: element 0 't': bad align 'centre' (want left, center or right)"},
        Broken{"screens/s.json", R"({"elements": [{"name": "t", "kind": "text", "x": 1, "y": 2, "valign": 3}]})",
               "assets/screens/s.json: element 0 't': 'valign' must be a text"},
        Broken{"looks.json", R"({"flat": {"fill": "white", "color": "black"}})",
               "assets/looks.json: look 'flat': unknown field 'color'"},
        // values of the wrong type
        Broken{"screens/s.json", R"({"elements": [{"name": 5, "type": "Tile", "x": 1, "y": 2}]})",
               "assets/screens/s.json: element 0: 'name' must be a text"},
        Broken{"screens/s.json", R"({"elements": [{"name": "t", "kind": "text", "x": 1, "y": 2, "bold": 1}]})",
               "assets/screens/s.json: element 0 't': 'bold' must be true or false"},
        Broken{"symbols.json", R"({"Tile": {"kind": "box", "children": [{"name": "c", "kind": "text", "word_wrap": "yes"}]}})",
               "assets/symbols.json: type 'Tile': child 0 'c': 'word_wrap' must be true or false"},
        Broken{"screens/s.json",
               R"({"elements": [{"name": "t", "type": "Tile", "x": 1, "y": 2, "set": {"textnumber": {"w": "wide"}}}]})",
               "assets/screens/s.json: element 0 't': set 'textnumber': 'w' must be a number"},
        Broken{"screens/s.json", R"({"elements": [{"name": "t", "type": "Tile", "x": 1e400, "y": 2}]})",
               "assets/screens/s.json: bad JSON at elements[0].x: number overflow"},
        // numbers no 480 x 800 stage can show
        Broken{"screens/s.json", R"({"elements": [{"name": "t", "kind": "text", "x": 1, "y": 2, "font_size": 1e308}]})",
               "assets/screens/s.json: element 0 't': 'font_size' is 1e+308, outside"},
        Broken{"screens/s.json", R"({"elements": [{"name": "t", "kind": "text", "x": 1, "y": 2, "font_size": 0}]})",
               "'font_size' is 0, outside"},
        Broken{"screens/s.json", R"({"elements": [{"name": "t", "type": "Tile", "x": 1e308, "y": 2}]})",
               "assets/screens/s.json: element 0 't': 'x' is 1e+308, outside"},
        Broken{"screens/s.json",
               R"({"elements": [{"name": "t", "type": "Tile", "x": 1, "y": 2, "set": {"textnumber": {"font_size": 10000}}}]})",
               "set 'textnumber': 'font_size' is 10000, outside"},
        Broken{"looks.json", R"({"flat": {"radius": -1}})", "assets/looks.json: look 'flat': 'radius' is -1, outside"},
        // pictures the SVG rasteriser cannot draw in full
        Broken{"pictures/p.svg", "", "assets/pictures/p.svg: not an SVG picture"},
        Broken{"pictures/p.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='1' height='1'><rect width='1'",
               "assets/pictures/p.svg: incomplete picture"},
        Broken{"pictures/p.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='40' hei",
               "assets/pictures/p.svg: incomplete picture"},
        Broken{"pictures/p.svg", "<svg width='40' height='40' viewBox='0 0 0 0'></svg>",
               "assets/pictures/p.svg: viewBox '0 0 0 0'"},
        Broken{"pictures/p.svg", "<svg viewBox='0 0 1e9 1e9'></svg>", "assets/pictures/p.svg: viewBox '0 0 1e9 1e9'"},
        Broken{"pictures/p.svg", "<svg viewBox='0 0 24'></svg>", "assets/pictures/p.svg: viewBox '0 0 24' is not four numbers"},
        Broken{"pictures/p.svg", "<svg viewBox='0 0 0x18 8'></svg>", "assets/pictures/p.svg: viewBox '0 0 0x18 8' is not four"},
        Broken{"pictures/p.svg", "<svg width='50%' height='40'></svg>", "assets/pictures/p.svg: width '50%'"},
        // nesting the loader would otherwise copy recursively, before its own depth check
        Broken{"screens/s.json", kDeepLayout.c_str(), "assets/screens/s.json: line 1: nests deeper than 64 levels"},
        Broken{"screens/s.json", kDeepButUsable.c_str(), "assets/screens/s.json: element 0 't': child 0 'd'"},
        // files beyond what any asset needs
        Broken{"screens/s.json", kHugeJson.c_str(), "assets/screens/s.json: is larger than 1024 KiB"},
        Broken{"pictures/p.svg", kHugeSvg.c_str(), "assets/pictures/p.svg: is larger than 32 KiB"},
        // numbers a float cannot hold, and pictures too costly to draw at once
        Broken{"pictures/p.svg",
               "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'><linearGradient id='g' x1='0' "
               "x2='1e39'/><rect width='40' height='40' fill='url(#g)'/></svg>",
               "assets/pictures/p.svg: the number 1e39 is too large for a picture"},
        Broken{"pictures/p.svg", "<svg width='40' height='40'><path d='M0 0L1e400 0'/></svg>",
               "assets/pictures/p.svg: the number 1e400 is too large"},
        Broken{"pictures/p.svg", kManyShapes.c_str(), "assets/pictures/p.svg: holds more than 256 elements"},
        Broken{"pictures/p.svg", kManyNumbers.c_str(), "assets/pictures/p.svg: holds more than 2000 numbers"},
        // layouts and types that build more elements than a frame draws quickly
        Broken{"screens/s.json", kManyElements.c_str(), "assets/screens/s.json: builds 257 elements, more than 256"},
        Broken{"screens/s.json", kManyTiles.c_str(), "assets/screens/s.json: builds 257 elements"},
        Broken{"screens/z.json", kManyElements.c_str(), "assets/screens/z.json: builds 257 elements"},
        Broken{"symbols.json", kManyParts.c_str(), "assets/symbols.json: type 'Tile' builds 258 elements, more than 256"},
        Broken{"pictures/p.svg",
               "<svg width='40' height='40'><path d='M0 0 L40 40' stroke='#000' stroke-dasharray='0.01'/></svg>",
               "assets/pictures/p.svg: has a dashed stroke"}));

// The fill reads as the number 1e9999 once its "#" is dropped, which would be far too large, so
// the number check must leave colours alone. A dash array of "none" means a solid stroke and must
// not count as a dashed one.
TEST(ArtLoader, APictureColourIsNoNumberAndAnUndashedStrokeIsTaken) {
    Fixture f;
    f.write("pictures/p.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'><rect "
                              "width='40' height='40' fill='#1e9999' stroke-dasharray='none'/></svg>");
    EXPECT_EQ(f.error(), "");
}

// Something other than a regular file where an asset should stand is refused unread: a
// FIFO would block the start for ever, /dev/zero would be read until memory runs out.
struct NotAFile {
    // The last member has a default, so rows that give two values expect the usual message and the
    // loop rows give their own third value.
    const char* file;
    const char* what;  // "fifo", "zero" (a link to /dev/zero), "folder" or "loop" (a link to itself)
    const char* fault = "is not a regular file";
};

class ArtNotAFile : public ::testing::TestWithParam<NotAFile> {};

// The path is removed first because mkfifo and the symlink calls fail where something already
// stands. looks.json is not in the folder to begin with, and removing a file that does not exist
// is no error. The whole message is compared, so nothing may be added to it, such as the system's
// own error text.
TEST_P(ArtNotAFile, IsOneLineNamingIt) {
    Fixture f;
    const fs::path p = f.dir / GetParam().file;
    fs::remove(p);
    const std::string what = GetParam().what;
    if (what == "fifo") {
        ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
    }
    if (what == "zero") fs::create_symlink("/dev/zero", p);
    if (what == "folder") fs::create_directory(p);
    // The link's target is the bare file name, which is resolved in the link's own folder, so the
    // link leads to itself. Following it fails before the kind of file can be told, hence "cannot
    // be read" for these rows in place of "is not a regular file".
    if (what == "loop") fs::create_symlink(p.filename(), p);
    EXPECT_EQ(f.error(), "assets/" + std::string(GetParam().file) + ": " + GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(Files, ArtNotAFile,
                         ::testing::Values(NotAFile{"symbols.json", "fifo"}, NotAFile{"screens/s.json", "zero"},
                                           NotAFile{"screens/index.json", "folder"}, NotAFile{"pictures/p.svg", "fifo"},
                                           NotAFile{"pictures/p.svg", "zero"}, NotAFile{"pictures/p.svg", "folder"},
                                           NotAFile{"looks.json", "loop", "cannot be read"},
                                           NotAFile{"symbols.json", "loop", "cannot be read"}));

// The files are read side by side; of two broken ones, the fault reported is the one a read
// in order meets first, a fault found after reading among them.
struct TwoFaults {
    const char* first;
    const char* first_text;
    const char* second;
    const char* second_text;
};

class ArtTwoFaults : public ::testing::TestWithParam<TwoFaults> {};

// Both files are damaged in the same folder, and the message must begin with the first one's path.
// rfind with position 0 can match at the start of the text alone, so this is a "starts with"
// check; a mention of the file further on would not pass.
TEST_P(ArtTwoFaults, TheOneMetFirstInOrderIsReported) {
    Fixture f;
    f.write(GetParam().first, GetParam().first_text);
    f.write(GetParam().second, GetParam().second_text);
    const std::string e = f.error();
    EXPECT_EQ(e.rfind("assets/" + std::string(GetParam().first) + ": ", 0), 0u) << e;
}

// The pairs fix the order in which faults count: pictures before layouts, colours before symbols,
// symbols before looks, and a layout before the index. In the colours row the first file is valid
// JSON with a wrong value, found after parsing, and must still win over the symbols file, which
// does not parse at all.
INSTANTIATE_TEST_SUITE_P(Files, ArtTwoFaults,
                         ::testing::Values(TwoFaults{"pictures/p.svg", "<svg", "screens/s.json", "{"},
                                           TwoFaults{"colours.json", R"({"text": 5})", "symbols.json", "{"},
                                           TwoFaults{"symbols.json", "[", "looks.json", "{"},
                                           TwoFaults{"screens/s.json", "{", "screens/index.json", "["}));

TEST(ArtLoader, AFaultInAnIncludedLayoutIsNamedByTheIncludedFile) {
    Fixture f;
    // "z" comes after the screen "s" that includes it, so that s's elements are checked first.
    f.write("screens/s.json", R"({"elements": [{"name": "t", "type": "Tile", "x": 1, "y": 2}, {"include": "z"}]})");
    f.write("screens/z.json", R"({"elements": [{"name": "a", "kind": "box", "x": 0, "y": 0},
        {"name": "u", "kind": "box", "x": 0, "y": 0, "fill": "red"}]})");
    // The number counts within z.json, where "u" is element 1; on the finished screen it would
    // come third, after the tile of s.json and the box "a". The first 48 characters reach just
    // into the words about the unknown colour, so the rest of the message is left open.
    EXPECT_EQ(f.error().substr(0, 48), "assets/screens/z.json: element 1 'u': unknown co");
}

// q has no width or height and takes 24 x 80 from its viewBox, past an XML declaration and line
// breaks. r has both, which win over its 10 x 10 viewBox: 30px is 30, and 0.5in at 96 pixels to
// the inch is 48. s spells its viewBox with signs, commas, an exponent and a tab, and the third
// and fourth numbers give 15 x 16.
TEST(ArtLoader, APictureKeepsTheSizeOfItsRootElement) {
    Fixture f;
    f.write("pictures/q.svg", "<?xml version='1.0'?>\n<svg xmlns='http://www.w3.org/2000/svg'\n viewBox='0 0 24 80'>"
                              "<rect width='24' height='80'/></svg>");
    f.write("pictures/r.svg", "<svg width='30px' height='0.5in' viewBox='0 0 10 10'></svg>");
    f.write("pictures/s.svg", "<svg viewBox=' -2,+0.5 , 1.5e1\t16 '></svg>");
    Art a = Art::load(f.dir);
    EXPECT_EQ(a.pictures().at("p").w, 1);
    EXPECT_EQ(a.pictures().at("q").w, 24);
    EXPECT_EQ(a.pictures().at("q").h, 80);
    EXPECT_EQ(a.pictures().at("r").w, 30);
    EXPECT_EQ(a.pictures().at("r").h, 48);
    EXPECT_EQ(a.pictures().at("s").w, 15);  // numbers apart by commas or any spaces, signed or not
    EXPECT_EQ(a.pictures().at("s").h, 16);
}

// The counterpart of the refused numbers above: unusual values that must pass, such as a negative
// x, a height of 3200, a hidden element and turns of -90 and 330 degrees. Art::load judges the
// numbers and not where things land, so "off", which lies left of the stage, is accepted here;
// placement is checked by check_placed.
TEST(ArtLoader, TheNumbersAStageCanShowAreTaken) {
    Fixture f;
    f.write("screens/s.json", R"({"elements": [
        {"name": "off", "type": "Tile", "x": -60, "y": 780, "w": 40, "h": 3200, "alpha": 0, "rotation": -90},
        {"name": "t", "kind": "text", "x": 0, "y": 0, "font_size": 96, "bold": true, "word_wrap": false},
        {"name": "u", "type": "Tile", "x": 0, "y": 0, "alpha": 1, "rotation": 330,
         "set": {"textnumber": {"font_size": 12, "w": 480}}}]})");
    EXPECT_EQ(f.error(), "");
}

// Every key a child override may carry is accepted and changes what is drawn of the text
// child it names.
TEST(ArtLoader, EveryKeyAChildOverrideMayCarryChangesTheChild) {
    int keys = 0;
    // Goes through the loader's own schema, so a key newly allowed in a child override is tested
    // without an edit here, provided the value chosen below differs from what the text has by
    // default.
    for (const auto& row : schema()) {
        if (!row.set) continue;
        SCOPED_TRACE(row.name);
        ++keys;
        nlohmann::json value;
        switch (row.type) {
            // Three quarters of the way up the range: inside it, and away from both ends and the
            // middle. A range of 0 to 100 would give 75. A value equal to the default would draw
            // the same text and fail the comparison at the end.
            case ValueType::Number: value = row.range.lo + 0.75 * (row.range.hi - row.range.lo); break;
            case ValueType::Colour: value = "other"; break;
            case ValueType::Bool: value = true; break;
            case ValueType::Text: value = "changed"; break;
            // Takes the last choice, so the schema must not list the default last, or the changed
            // child would look like the plain one. In the same way "other" must differ from the
            // palette's "text" colour, and a true or false key must be false by default.
            case ValueType::Choice: value = row.choices.back(); break;
            case ValueType::Structure: FAIL() << "a child override cannot carry a structure"; break;
        }
        Fixture f;
        // Two tiles of the same type and place, one of them with the override, so the difference
        // between their text children can come from that key alone. In these nested braces a list
        // whose items are pairs led by a string becomes an object, and the other lists become
        // arrays.
        nlohmann::json screen = {{"elements",
                                  {{{"name", "plain"}, {"type", "Tile"}, {"x", 0}, {"y", 0}},
                                   {{"name", "over"}, {"type", "Tile"}, {"x", 0}, {"y", 0},
                                    {"set", {{"textnumber", {{row.name, value}}}}}}}}};
        f.write("screens/s.json", screen.dump());
        auto s = Art::load(f.dir).build_screen("S");
        EXPECT_NE(drawn_state(*s->child("over")->child("textnumber")),
                  drawn_state(*s->child("plain")->child("textnumber")));
    }
    // Without this the test would pass on a schema in which no key is marked for overrides, since
    // the loop would then check nothing.
    EXPECT_GT(keys, 0);
}

// Copies of the app's own assets with one type the code builds taken away: the app must
// refuse them at start, not when it first builds the element.
struct Removed {
    // Describes one removal. The type and child pointers pick how much goes: no type means the
    // file, a type alone means its whole entry, and a type with a child means that one child.
    const char* file;   // under assets/
    const char* type;   // removed from it; null removes the whole file
    const char* child;  // or only this child of the type
    const char* expect;
};

class ArtBuiltTypes : public ::testing::TestWithParam<Removed> {};

// Damages a private copy, so the real assets stay as they are for the other tests. A row whose
// name matches nothing leaves the copy whole; the load then succeeds, the message stays empty and
// the last check fails, so outdated rows show up.
TEST_P(ArtBuiltTypes, AreCheckedAtStart) {
    const TempDir tmp;
    const fs::path dir = tmp / "assets";
    fs::copy(TAPSUMS_TEST_ASSETS, dir, fs::copy_options::recursive);
    const fs::path file = dir / GetParam().file;
    if (!GetParam().type) {
        fs::remove(file);
    } else {
        std::ifstream in(file);
        auto j = nlohmann::json::parse(in);
        // The same file is opened for writing a few lines below, so the reading stream is closed
        // as soon as the JSON is in memory.
        in.close();
        if (GetParam().child) {
            auto& kids = j[GetParam().type]["children"];
            for (auto it = kids.begin(); it != kids.end(); ++it)
                if ((*it)["name"] == GetParam().child) {
                    // Erasing from the array invalidates the iterator, so the loop has to stop
                    // here and may not advance it.
                    kids.erase(it);
                    break;
                }
        } else {
            j.erase(GetParam().type);
        }
        std::ofstream(file) << j.dump();
    }
    std::string e;
    try {
        load_app_art(dir);
    } catch (const ArtError& err) {
        e = err.what();
    }
    EXPECT_NE(e.find(GetParam().expect), std::string::npos) << e;
}

// A whole file taken away removes several types at once, and the row names the one expected to be
// missed first. The last row ends in the middle of a name, "missing type 'Mc", and so leaves open
// which of the types that begin that way is reported.
INSTANTIATE_TEST_SUITE_P(
    Removals, ArtBuiltTypes,
    ::testing::Values(
        Removed{"symbols.json", "Networkbutton", nullptr, "assets/symbols.json: missing type 'Networkbutton'"},
        Removed{"symbols.json", "Networkbutton", "exitbutton",
                "assets/symbols.json: type 'Networkbutton': missing child 'exitbutton'"},
        Removed{"symbols/long_sums.json", "Level1", "l34", "assets/symbols/long_sums.json: type 'Level1': missing child 'l34'"},
        Removed{"symbols/long_sums.json", "Level2", "res", "type 'Level2': missing child 'res'"},
        Removed{"symbols/long_sums.json", "TweenDigit", "L12", "type 'TweenDigit': missing child 'L12'"},
        Removed{"symbols/long_sums.json", nullptr, nullptr, "missing type 'Level1'"},
        Removed{"symbols/pictures.json", "McWatermelon", nullptr, "missing type 'McWatermelon'"},
        Removed{"symbols/pictures.json", "Diamond", nullptr, "missing type 'Diamond'"},
        Removed{"symbols/pictures.json", "ShapeChoice", nullptr, "missing type 'ShapeChoice'"},
        Removed{"symbols/pictures.json", nullptr, nullptr, "missing type 'Mc"}));

// A copy of the app's own assets, damaged file by file and put back after each check.
struct AssetCopy {
    // Holds the folder for as long as the copy is in use and must stay declared before dir, which
    // is built from it.
    TempDir tmp;
    const fs::path dir = tmp / "assets";
    AssetCopy() { fs::copy(TAPSUMS_TEST_ASSETS, dir, fs::copy_options::recursive); }
    nlohmann::json read(const std::string& rel) const { return nlohmann::json::parse(std::ifstream(dir / rel)); }
    // The line load_app_art gives with `rel` replaced by `damaged`; the file is put back.
    std::string error_with(const std::string& rel, const nlohmann::json& damaged) const {
        // Read before the file is overwritten, because the copy on disk is the only source for
        // putting it back. The restored file has the same content but is written anew by dump(),
        // so its spacing and key order may differ. As the folder is whole again after the call,
        // one copy serves a long loop of damages.
        const nlohmann::json original = read(rel);
        std::ofstream(dir / rel) << damaged.dump();
        std::string e;
        try {
            load_app_art(dir);
        } catch (const ArtError& err) {
            e = err.what();
        }
        std::ofstream(dir / rel) << original.dump();
        return e;
    }
    // The symbol file under assets/ that defines `type`.
    std::string file_of(const std::string& type) const {
        // Gives the path relative to assets/, in the form that read and error_with take.
        // symbols.json is looked at first and then the files of the symbols folder, in whatever
        // order the system lists them. A type found in none of them gives an empty string, which
        // the caller has to check.
        std::vector<std::string> files = {"symbols.json"};
        for (auto& f : fs::directory_iterator(dir / "symbols")) files.push_back("symbols/" + f.path().filename().string());
        for (auto& f : files)
            if (read(f).contains(type)) return f;
        return "";
    }
};

// One number changed in one of the app's types. The row's message is compared in full, so it must
// quote the resulting edges exactly.
struct Reshaped {
    const char* file;   // under assets/
    const char* type;
    const char* child;  // a direct child of the type, or null for the type itself
    const char* key;
    double value;       // NaN removes the key
    const char* expect;
};

class ArtBuiltShown : public ::testing::TestWithParam<Reshaped> {};

// A type the code builds or reaches, given a place or a size where it cannot be used,
// stops the app at start with one line naming the type's file: the panel's button and the
// full-screen advertisement over the stage, the sheets and the shape tiles within their own
// box, a clock hand the code shows later, an overlay's badge.
TEST_P(ArtBuiltShown, IsCheckedAtStart) {
    const Reshaped& r = GetParam();
    AssetCopy a;
    nlohmann::json j = a.read(r.file);
    // Points into j, so the change made through it below is a change to the JSON that is then
    // written out. It starts at the type itself and moves to the child when the row names one.
    nlohmann::json* spec = &j[r.type];
    if (r.child)
        for (auto& c : j[r.type]["children"])
            if (c["name"] == r.child) spec = &c;
    // If no child had that name, spec would still point at the type and the wrong element would be
    // changed; the row is stopped here instead.
    ASSERT_TRUE(!r.child || spec != &j[r.type]) << r.child;
    // NaN is unequal even to itself, so the marker has to be recognised with isnan and a
    // comparison with kGone would not find it. It stands for a missing key, since JSON has no way
    // to write NaN as a number.
    if (std::isnan(r.value))
        spec->erase(r.key);
    else
        (*spec)[r.key] = r.value;
    EXPECT_EQ(a.error_with(r.file, j), r.expect);
}

const double kGone = std::nan("");

// The ranges in the messages follow from the real sizes of the parts. The exit button is 184 x 56,
// so an x of 9999 gives 9999 .. 10183 and its y stays 500 .. 556; s11 is 48 wide and ends at
// 10047. Resizing or moving one of these parts in the assets therefore means changing its row. The
// rows also separate the three limits in use: the stage, a type's own box, and a width or height
// of zero or none.
INSTANTIATE_TEST_SUITE_P(
    Types, ArtBuiltShown,
    ::testing::Values(
        Reshaped{"symbols.json", "Networkbutton", "exitbutton", "x", 9999,
                 "assets/symbols.json: type 'Networkbutton': child 'exitbutton': draws outside the 480 x 800 stage "
                 "(x 9999 .. 10183, y 500 .. 556), where no child sees it"},
        Reshaped{"symbols.json", "Networkbutton", "exitbutton", "h", kGone,
                 "assets/symbols.json: type 'Networkbutton': child 'exitbutton': is drawn but has no height"},
        Reshaped{"symbols.json", "Networkbutton", "card", "h", kGone,
                 "assets/symbols.json: type 'Networkbutton': child 'card': is drawn but has no height"},
        Reshaped{"symbols/ads.json", "AdFullscreen", nullptr, "w", 0,
                 "assets/symbols/ads.json: type 'AdFullscreen': is drawn but has no width"},
        Reshaped{"symbols/ads.json", "AdFullscreen", nullptr, "y", 9999,
                 "assets/symbols/ads.json: type 'AdFullscreen': draws outside the 480 x 800 stage "
                 "(x 0 .. 480, y 9999 .. 10799), where no child sees it"},
        Reshaped{"symbols/long_sums.json", "Level1", "s11", "x", 9999,
                 "assets/symbols/long_sums.json: type 'Level1': child 's11': draws outside its own box "
                 "(x 9999 .. 10047, y 58 .. 102), where no child sees it"},
        Reshaped{"symbols/pictures.json", "ShapeChoice", nullptr, "h", 0,
                 "assets/symbols/pictures.json: type 'ShapeChoice': has no height, though its parts stand within it"},
        Reshaped{"symbols/measurement_words.json", "Klok", "lh3", "w", 0,
                 "assets/symbols/measurement_words.json: type 'Klok': child 'lh3': is drawn but has no width"},
        Reshaped{"symbols.json", "CorrectMovieflashcard", "badge", "h", 0,
                 "assets/symbols.json: type 'CorrectMovieflashcard': child 'badge': is drawn but has no height"},
        Reshaped{"symbols/pictures.json", "McApple", nullptr, "h", 9999,
                 "assets/symbols/pictures.json: type 'McApple': is 40 x 9999, larger than the 480 x 800 stage it is "
                 "shown on"},
        Reshaped{"symbols/pictures.json", "ShapeChoice", "plate", "w", 800,
                 "assets/symbols/pictures.json: type 'ShapeChoice': child 'plate': draws outside its own box "
                 "(x 0 .. 800, y 0 .. 80), where no child sees it"}));

// Every child the code reaches in a type, whether it builds the type or reaches a placed
// element of it, taken away in turn, stops the app at start with a line naming the file
// that defines the type.
TEST(ArtReached, EachChildTheCodeReachesIsCheckedAtStart) {
    AssetCopy a;
    // Begins with the types the code builds and adds the types of placed elements whose children
    // or texts it reaches. The screens list those by element name, so the type is looked up on a
    // built screen. A name is taken once, from the first screen where it has something to check;
    // names without children or texts are passed over before they are recorded.
    std::vector<BuiltType> types = built_types();
    std::set<std::string> placed_types;
    for (const auto& label : entered_screens()) {
        const auto screen = art().build_screen(label);
        for (const auto& p : reached_on(label).placed)
            if ((!p.children.empty() || !p.texts.empty()) && placed_types.insert(p.name).second)
                types.push_back({screen->child(p.name)->type, p.children, p.texts});
    }
    int removed = 0;
    for (const auto& b : types) {
        const std::string file = a.file_of(b.type);
        // An empty result would make read open the folder instead of a file, so a type that no
        // symbol file defines stops the test with its name.
        ASSERT_NE(file, "") << b.type;
        std::vector<std::string> reached = b.children;
        reached.insert(reached.end(), b.texts.begin(), b.texts.end());
        for (const auto& c : reached) {
            // Read anew for each child, so that one child is missing at a time and the message has
            // a single possible subject.
            nlohmann::json j = a.read(file);
            auto& kids = j[b.type]["children"];
            const auto before = kids.size();
            for (auto it = kids.begin(); it != kids.end(); ++it)
                if ((*it)["name"] == c) {
                    kids.erase(it);
                    break;
                }
            // Confirms that exactly one child went. If the name were not a direct child, the file
            // would be written back whole and the comparison below would report a puzzling empty
            // message.
            ASSERT_EQ(kids.size() + 1, before) << b.type << " has no direct child " << c;
            EXPECT_EQ(a.error_with(file, j), "assets/" + file + ": type '" + b.type + "': missing child '" + c + "'");
            ++removed;
        }
    }
    // Guards against lists that have become empty or short, with which the loops above would pass
    // while checking little.
    EXPECT_GT(removed, 100);  // the counter, the clock's hands, the tables and the work sheets
}

// The screens the app enters, each once, in the order the start-up checks them.
std::vector<std::string> screens_in_order() {
    // Keeps the first place of each label and drops repeats with a plain search. A set would sort
    // the labels, and the order matters: the test below replays it to know which screen is the
    // first to notice a missing element.
    std::vector<std::string> out;
    for (const auto& l : entered_screens())
        if (std::find(out.begin(), out.end(), l) == out.end()) out.push_back(l);
    return out;
}

class ArtPlacedReached : public ::testing::TestWithParam<std::string> {};

// Every placed element a screen's code reaches, taken out of the layout file it stands in
// (the screen's own or an included one), stops the app at start with one line naming that
// file and the element, unless a screen checked before reaches it there. (Where two
// included files serve the same screens, the line names both.)
TEST_P(ArtPlacedReached, EachElementItsCodeReachesIsCheckedAtStart) {
    // Works in three steps: find the files each screen draws from, note what the screens before
    // this one already reach, then remove the remaining elements one at a time and read the
    // message. The helpers below read the copy on disk, which is whole between calls of
    // error_with.
    AssetCopy a;
    const nlohmann::json index = a.read("screens/index.json");
    // The files a layout takes its elements from: its own, then its includes'.
    std::function<void(const std::string&, std::vector<std::string>&)> files_of = [&](const std::string& layout,
                                                                                      std::vector<std::string>& out) {
        // The layout's own file is added before its includes, so files[0] is the screen's own. The
        // file is read into j before the recursion, because out.back() changes with the next call.
        // Includes must not lead back to a layout already open, or this would not end.
        out.push_back("screens/" + layout + ".json");
        const nlohmann::json j = a.read(out.back());
        for (const auto& e : j["elements"])
            if (e.contains("include")) files_of(e["include"].get<std::string>(), out);
    };
    // Gives a position inside the layout that was passed in, or its end, so that layout has to
    // outlive the result. An include entry has no name and reads as an empty one, so it does not
    // match an element's name.
    auto holds = [](const nlohmann::json& layout, const std::string& name) {
        const auto& e = layout["elements"];
        return std::find_if(e.begin(), e.end(), [&](const nlohmann::json& x) { return x.value("name", "") == name; });
    };
    // (file, element) for each element the screen's code reaches, in the file it stands in.
    auto reached_in_files = [&](const std::string& label) {
        std::vector<std::string> files;
        files_of(index[label].get<std::string>(), files);
        std::vector<std::pair<std::string, std::string>> out;
        // An element that stands in two of the screen's files is listed once for each, and a name
        // found in none of them is left out, so the pairs hold just what can be removed from a
        // file.
        for (const auto& p : reached_on(label).placed)
            for (const auto& file : files) {
                const nlohmann::json j = a.read(file);
                if (holds(j, p.name) != j["elements"].end()) out.push_back({file, p.name});
            }
        return std::make_pair(files[0], out);
    };
    const std::string label = GetParam();
    // Collects what the screens ahead of this one reach, up to but not including it. Removing such
    // an element would be reported for the earlier screen, which has a test of its own.
    std::set<std::pair<std::string, std::string>> checked_before;
    for (const auto& l : screens_in_order()) {
        if (l == label) break;
        for (const auto& r : reached_in_files(l).second) checked_before.insert(r);
    }
    const auto [layout, reached] = reached_in_files(label);
    for (const auto& [file, name] : reached) {
        // The insert fails for a pair already present, which skips the elements of earlier screens
        // and also a pair that this screen lists twice.
        if (!checked_before.insert({file, name}).second) continue;
        nlohmann::json j = a.read(file);
        j["elements"].erase(holds(j, name));
        const std::string e = a.error_with(file, j);
        // Looks for the file in the part before ": screen ", where the message says which file is
        // at fault. A path further on may be a mere hint, as in "(other screens take it from
        // ...)", and must not satisfy the check.
        EXPECT_NE(e.substr(0, e.find(": screen ")).find("assets/" + file), std::string::npos) << e;
        EXPECT_NE(e.find(" has no element '" + name + "'"), std::string::npos) << e;
    }
}

// Gives one test for each screen entered, so a failure carries the screen it belongs to.
INSTANTIATE_TEST_SUITE_P(Screens, ArtPlacedReached, ::testing::ValuesIn(screens_in_order()));

// A screen given another layout in the index, or a layout that lost an include, is named
// where the fault stands: the index, or the layout that lacks the include.
TEST(ArtReached, AnIndexEntryOrAnIncludeThatLeavesOutWhatTheCodeReachesIsNamed) {
    // Three damages that all look like a missing element but have different causes. In the first
    // two the layout serves other screens well, so the index entry is blamed. In the third the
    // layout has lost its include, so that layout is blamed, and the message adds where other
    // screens get the element from.
    AssetCopy a;
    nlohmann::json index = a.read("screens/index.json");
    index["Vraag11"] = "multiples";
    EXPECT_EQ(a.error_with("screens/index.json", index),
              "assets/screens/index.json: 'Vraag11' names layout 'multiples' of other screens, where screen Vraag11 has "
              "no element 'money_picture'");
    index = a.read("screens/index.json");
    index["Hoof"] = "money";
    EXPECT_EQ(a.error_with("screens/index.json", index),
              "assets/screens/index.json: 'Hoof' names layout 'money' of other screens, where screen Hoof has no element "
              "'hooftotsiens'");
    nlohmann::json layout = a.read("screens/place_value.json");
    auto& e = layout["elements"];
    // The entry is found by comparing whole JSON values, so it must hold the include and no other
    // key. With another key beside it nothing would match, and there would be no valid position to
    // erase.
    e.erase(std::find(e.begin(), e.end(), nlohmann::json{{"include", "chrome"}}));
    EXPECT_EQ(a.error_with("screens/place_value.json", layout),
              "assets/screens/place_value.json: screen Vraag1 has no element 'LCounter' (other screens take it from "
              "assets/screens/chrome.json)");
}

// A child's text taken away leaves a blank tile: the tile's type names the fault.
TEST(ArtReached, ATileWhoseTextIsGoneIsCheckedAtStart) {
    // The first half turns the counter's text into a box, which is a fault of the type and is
    // named by the symbol file. The second half gives one placed tile an empty list of children in
    // place of those from its type, so the label is gone on that screen alone and the layout file
    // is named with the element's number.
    AssetCopy a;
    nlohmann::json j = a.read("symbols.json");
    for (auto& c : j["Counter"]["children"])
        if (c["name"] == "counterOut") c["kind"] = "box";
    EXPECT_EQ(a.error_with("symbols.json", j), "assets/symbols.json: type 'Counter': child 'counterOut' must hold a text");
    j = a.read("screens/clock.json");
    for (auto& e : j["elements"])
        if (e.value("name", "") == "tnumber2") e["children"] = nlohmann::json::array();
    EXPECT_EQ(a.error_with("screens/clock.json", j),
              "assets/screens/clock.json: element 3 'tnumber2': must hold a text (its own or a 'textnumber')");
}

// Each screen the app enters, taken out of the index in turn.
TEST(ArtReached, EachScreenTheAppEntersIsInTheIndex) {
    AssetCopy a;
    const auto screens = entered_screens();
    // Keeps the loop from passing on a list that has lost its screens.
    ASSERT_GE(screens.size(), 48u);
    for (const auto& label : screens) {
        nlohmann::json j = a.read("screens/index.json");
        j.erase(label);
        EXPECT_EQ(a.error_with("screens/index.json", j), "assets/screens/index.json: no layout for screen '" + label + "'");
    }
}

// Each look the code draws with, taken out of looks.json in turn; the stage's own looks
// need a fill.
TEST(ArtReached, EachLookTheAppDrawsWithIsCheckedAtStart) {
    AssetCopy a;
    for (const char* look : {kRestingLook, kStageLook, kLetterboxLook, kMarkedLook, kDimmedLook}) {
        nlohmann::json j = a.read("looks.json");
        // Erasing a key that is not there does nothing, so without this check a renamed look would
        // appear below as an empty message.
        ASSERT_TRUE(j.contains(look)) << look;
        j.erase(look);
        EXPECT_EQ(a.error_with("looks.json", j),
                  std::string("assets/looks.json: missing look '") + look + "', which the app draws with");
    }
    nlohmann::json j = a.read("looks.json");
    // The look is still present here and so passes the check for missing looks; what is refused is
    // that it gives no colour to paint the stage with.
    j[kStageLook].erase("fill");
    EXPECT_EQ(a.error_with("looks.json", j), "assets/looks.json: look 'stage' has no fill");
}

// The shape palette holds exactly the seven colours the shapes are tinted with.
TEST(ArtReached, TheShapePaletteHoldsSevenColours) {
    // The unchanged palette is loaded first and must give no error, which ties the later errors to
    // the changes made. The three damages are separate copies of it: six colours, eight colours,
    // and seven children of which one has lost its fill. The last shows that filled children are
    // counted and not just children. The eighth child uses "ink", which has to be a name in the
    // palette, since an unknown colour is a different fault.
    AssetCopy a;
    const std::string expect = "assets/symbols/shape_colours.json: type 'ShapeColours': must hold exactly 7 children "
                               "with a fill, one per shape colour";
    nlohmann::json j = a.read("symbols/shape_colours.json");
    auto& colours = j["ShapeColours"]["children"];
    ASSERT_EQ(colours.size(), 7u);
    EXPECT_EQ(a.error_with("symbols/shape_colours.json", j), "");
    nlohmann::json six = j;
    six["ShapeColours"]["children"].erase(6);
    EXPECT_EQ(a.error_with("symbols/shape_colours.json", six), expect);
    nlohmann::json eight = j;
    eight["ShapeColours"]["children"].push_back({{"name", "colour8"}, {"kind", "box"}, {"fill", "ink"}});
    EXPECT_EQ(a.error_with("symbols/shape_colours.json", eight), expect);
    nlohmann::json unfilled = j;
    unfilled["ShapeColours"]["children"][2].erase("fill");
    EXPECT_EQ(a.error_with("symbols/shape_colours.json", unfilled), expect);
}

// A look-up that still fails while the app runs is an art error naming the type's file.
TEST(ArtReached, AMissingChildAtRunTimeIsAnArtErrorNamingTheTypesFile) {
    // The art is shared by the tests, but build_symbol gives a new table, so taking a child out of
    // it leaves the art and later tables as they were. The final line shows that part still finds
    // a child that is there and gives the same element as child does.
    const Art& a = art();
    auto table = a.build_symbol("Table", "table");
    table->remove_child(table->child("L11"));
    try {
        a.part(*table, "L11");
        FAIL() << "no error";
    } catch (const ArtError& e) {
        EXPECT_STREQ(e.what(), "assets/symbols/word_problems.json: type 'Table': missing child 'L11', which the app reaches");
    }
    EXPECT_EQ(&a.part(*table, "L12"), table->child("L12"));
}

// The elements are a piece of a JSON list without a comma at its end, because the test adds ", "
// and the include after them.
struct Misplaced {
    const char* elements;  // of screen layout s, which includes z
    const char* expect;
};

class ArtPlaced : public ::testing::TestWithParam<Misplaced> {};

// Buttons "b" (of z) and "lb" (labelled), answer tiles "a1", "a2" and a label "l", as the
// code names them, each where the screen has it: 60 x 60 tiles, with a label of their size.
TEST_P(ArtPlaced, WhatAScreenShowsAChildCannotUseIsReportedAtStart) {
    // Loads the layout, builds the screen and checks it with the names it holds. The include comes
    // last in s.json, so the button "b" of z lies above the row's own elements, over x 400 .. 460
    // and y 700 .. 760. "Pane" shows 100 x 100 of a content 300 high, with a row of text at y 250
    // .. 290 that is seen after scrolling.
    Fixture f;
    f.write("symbols.json", R"({"Tile": {"kind": "box", "w": 60, "h": 60, "fill": "white",
        "children": [{"name": "textnumber", "kind": "text", "w": 60, "h": 60}]},
        "Pane": {"kind": "scroll", "w": 100, "h": 100, "content": {"kind": "group", "w": 100, "h": 300,
            "children": [{"name": "row", "kind": "text", "y": 250, "w": 100, "h": 40}]}}})");
    f.write("screens/s.json", std::string(R"({"elements": [)") + GetParam().elements + R"(, {"include": "z"}]})");
    f.write("screens/z.json", R"({"elements": [{"name": "b", "type": "Tile", "x": 400, "y": 700}]})");
    std::string e;
    try {
        const Art a = Art::load(f.dir);
        const auto screen = a.build_screen("S");
        std::vector<PlacedName> reached;
        // Offers the five names the code would reach and passes on those the screen has, so that a
        // row may leave some out. Other names in the rows, such as "plate" or "cover", are drawn
        // but not reached, and are judged as scenery.
        for (const PlacedName& n : {PlacedName{"l", Role::Label}, PlacedName{"b", Role::Button},
                                    PlacedName{"lb", Role::LabelledButton}, PlacedName{"a1", Role::AnswerTile},
                                    PlacedName{"a2", Role::AnswerTile}})
            if (screen->child(n.name)) reached.push_back(n);
        a.check_placed("S", reached);
    } catch (const ArtError& err) {
        e = err.what();
    }
    EXPECT_EQ(e, GetParam().expect);
}

// With 60 x 60 tiles the numbers decide the message. In the usable row a1 and a2 meet at x 60
// without sharing a point. A second tile at 40, 40 shares a corner with the first but not its
// centre at 30, 30, so it "overlaps"; at 10, 10 it covers that centre, so it "hides". The pane's
// row moved to x 50 ends at 150, beyond the pane's width of 100, while its y of 250 is fine
// because the pane scrolls.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ArtPlaced,
    ::testing::Values(
        // usable: a plate beneath a tile, a text over one, a hidden box off the stage, a pane's
        // rows below its fold, targets at the stage's edges
        Misplaced{R"({"name": "plate", "kind": "box", "x": 0, "y": 0, "w": 200, "h": 200, "fill": "pale"},
                    {"name": "a1", "type": "Tile", "x": 0, "y": 0}, {"name": "a2", "type": "Tile", "x": 60, "y": 0},
                    {"name": "l", "kind": "text", "x": 0, "y": 0, "w": 120, "h": 60},
                    {"name": "gone", "kind": "box", "x": 9999, "y": 0, "w": 10, "h": 10, "fill": "pale", "alpha": 0},
                    {"name": "p", "type": "Pane", "x": 200, "y": 200}, {"name": "other", "type": "Tile", "x": 420, "y": 0})",
                  ""},
        // drawn off the stage, or with no area
        Misplaced{R"({"name": "a1", "type": "Tile", "x": 480, "y": 0})",
                  "assets/screens/s.json: element 0 'a1': draws outside the 480 x 800 stage (x 480 .. 540, y 0 .. 60), "
                  "where no child sees it"},
        Misplaced{R"({"name": "a1", "type": "Tile", "x": 0, "y": -10})",
                  "assets/screens/s.json: element 0 'a1': draws outside the 480 x 800 stage (x 0 .. 60, y -10 .. 50), "
                  "where no child sees it"},
        Misplaced{R"({"name": "t", "kind": "text", "x": 0, "y": 0, "w": 9999, "h": 20})",
                  "assets/screens/s.json: element 0 't': draws outside the 480 x 800 stage (x 0 .. 9999, y 0 .. 20), "
                  "where no child sees it"},
        Misplaced{R"({"name": "a1", "type": "Tile", "x": 0, "y": 0, "set": {"textnumber": {"x": 9999}}})",
                  "assets/screens/s.json: element 0 'a1': set 'textnumber': draws outside the 480 x 800 stage "
                  "(x 9999 .. 10059, y 0 .. 60), where no child sees it"},
        Misplaced{R"({"name": "t", "kind": "text", "x": 0, "y": 0, "w": 100})",
                  "assets/screens/s.json: element 0 't': is drawn but has no height"},
        Misplaced{R"({"name": "a1", "type": "Tile", "x": 0, "y": 0, "w": -0.0})",
                  "assets/screens/s.json: element 0 'a1': is drawn but has no width"},
        Misplaced{R"({"name": "p", "type": "Pane", "x": 0, "y": 0, "set": {"row": {"x": 50}}})",
                  "assets/screens/s.json: element 0 'p': set 'row': draws outside its pane (x 50 .. 150, y 250 .. 290), "
                  "where no child sees it"},
        // targets that do not cover what they draw, overlap, or are hidden
        Misplaced{R"({"name": "a1", "type": "Tile", "x": 0, "y": 0, "h": 10})",
                  "assets/screens/s.json: element 0 'a1': takes taps in x 0 .. 60, y 0 .. 10 but draws over "
                  "x 0 .. 60, y 0 .. 60"},
        Misplaced{R"({"name": "a1", "type": "Tile", "x": 0, "y": 0}, {"name": "a2", "type": "Tile", "x": 40, "y": 40})",
                  "assets/screens/s.json: element 1 'a2': overlaps 'a1', which takes taps too"},
        Misplaced{R"({"name": "a1", "type": "Tile", "x": 0, "y": 0}, {"name": "a2", "type": "Tile", "x": 10, "y": 10})",
                  "assets/screens/s.json: element 1 'a2': hides 'a1', which takes taps, at its centre"},
        Misplaced{R"({"name": "a1", "type": "Tile", "x": 0, "y": 0},
                    {"name": "lb", "kind": "text", "text": "go", "x": 10, "y": 10, "w": 60, "h": 60})",
                  "assets/screens/s.json: element 0 'a1': a tap at its centre does not reach it"},
        Misplaced{R"({"name": "a1", "type": "Tile", "x": 0, "y": 0},
                    {"name": "cover", "kind": "box", "x": 0, "y": 0, "w": 480, "h": 100, "fill": "pale"})",
                  "assets/screens/s.json: element 1 'cover': hides 'a1', which takes taps, at its centre"},
        Misplaced{R"({"name": "a1", "type": "Tile", "x": 400, "y": 700})",
                  "assets/screens/z.json: element 0 'b': hides 'a1', which takes taps, at its centre"},
        // labels without a text
        Misplaced{R"({"name": "a1", "kind": "box", "x": 0, "y": 0, "w": 10, "h": 10})",
                  "assets/screens/s.json: element 0 'a1': must hold a text (its own or a 'textnumber')"},
        Misplaced{R"({"name": "l", "kind": "box", "x": 0, "y": 0})",
                  "assets/screens/s.json: element 0 'l': must hold a text (its own or a 'textnumber')"}));

// A fault of a part that a type gives is named by the type's file.
TEST(ArtPlaced, APartOffTheStageIsNamedWhereItsPlaceIsGiven) {
    // The text's x of 9999 is given by the type and not by the layout that places the tile, so
    // symbols.json has to be named even though the tile stands in z.json. When a layout gives the
    // same x through "set", as in a row above, that layout is named instead. The comparison stops
    // after 70 characters, before the coordinates.
    Fixture f;
    f.write("symbols.json", R"({"Tile": {"kind": "box", "w": 60, "h": 60, "fill": "white",
        "children": [{"name": "textnumber", "kind": "text", "x": 9999, "w": 60, "h": 60}]}})");
    f.write("screens/s.json", R"({"elements": [{"include": "z"}]})");
    f.write("screens/z.json", R"({"elements": [{"name": "c", "kind": "text", "x": 0, "y": 0, "w": 10, "h": 10},
        {"name": "b", "type": "Tile", "x": 0, "y": 100}]})");
    std::string e;
    try {
        Art::load(f.dir).check_placed("S", {{"b", Role::Button}});
    } catch (const ArtError& err) {
        e = err.what();
    }
    EXPECT_EQ(e.substr(0, 70), "assets/symbols.json: type 'Tile': child 'textnumber': draws outside th");
}

// Three folders that fail in different ways: two links that point at each other, a name of 5,000
// characters, which is longer than common file systems allow, and a folder that is not there. A
// link may be made before its target exists, so the order of the two calls does not matter. The
// long name also forces the message to shorten what it quotes in order to stay below 300
// characters.
TEST(ArtLoader, AnAssetFolderThatCannotBeReachedIsOneLine) {
    const TempDir tmp;
    const fs::path& base = tmp.path();
    fs::create_directory_symlink(base / "b", base / "a");
    fs::create_directory_symlink(base / "a", base / "b");
    for (const fs::path& p : {base / "a", base / std::string(5000, 'x'), base / "missing"}) {
        std::string e;
        try {
            Art::load(p);
        } catch (const ArtError& err) {
            e = err.what();
        }
        EXPECT_NE(e.find("asset folder"), std::string::npos) << e;
        EXPECT_EQ(e.find('\n'), std::string::npos) << e;
        EXPECT_LT(e.size(), 300u) << e;
    }
}

// Checks the real assets for the parts each exercise screen shares. The "incorrect" overlay must
// be the last child because order is depth: Stage::hit goes through children from last to first,
// so a tile listed after the overlay would take taps ahead of it.
TEST(ArtAssets, EveryScreenOfTheAppHasALayoutWithItsChrome) {
    const Art& a = art();
    EXPECT_TRUE(a.has_screen("Hoof"));
    EXPECT_TRUE(a.has_screen("Keuse"));
    for (auto& r : screen_rows()) {
        ASSERT_TRUE(a.has_screen(r.label)) << r.label;
        auto s = a.build_screen(r.label);
        for (const char* n : {"LCounter", "correct", "incorrect", "exitButtonToets"})
            EXPECT_NE(s->find(n), nullptr) << r.label << " lacks " << n;
        EXPECT_NE(s->find("counterText"), nullptr);
        // the overlays lie above every tile
        EXPECT_EQ(s->children().back()->name, "incorrect") << r.label;
    }
    for (const char* t : {"Networkbutton", "Level1", "Level2"}) EXPECT_TRUE(a.has_symbol(t)) << t;
    // Called directly so that a fault in a built type shows up as a failure of this test with its
    // own message.
    EXPECT_NO_THROW(a.check_built(built_types()));
    EXPECT_NE(a.build_symbol("Networkbutton", "Networkbutton")->find("exitbutton"), nullptr);
}

TEST(ArtAssets, AdPlaceholdersStandAtTheBottomCentreAndOverTheWholeStage) {
    const auto banner = art().build_symbol(AdPlaceholders::kBanner, "adbanner");
    EXPECT_EQ(banner->y + banner->h, kStageHeight);
    // The two side margins are equal: with a width of 320, x would have to be 80, because 480 - 80
    // - 320 = 80.
    EXPECT_EQ(banner->x, kStageWidth - banner->x - banner->w);
    EXPECT_GT(banner->h, 0);
    const auto full = art().build_symbol(AdPlaceholders::kFullscreen, "adfullscreen");
    EXPECT_EQ(full->x, 0);
    EXPECT_EQ(full->y, 0);
    EXPECT_EQ(full->w, kStageWidth);
    EXPECT_EQ(full->h, kStageHeight);
    EXPECT_TRUE(full->look.fill && full->look.fill->a == 255);  // nothing shows through
}

TEST(ArtAssets, NothingPlacedInTheBannerStripAndTargetsAreLargeEnough) {
    const Art& a = art();
    // The built banner is a temporary that goes at the end of this statement; its y is copied out
    // as a number before that.
    const float banner_top = a.build_symbol(AdPlaceholders::kBanner, "adbanner")->y;
    std::vector<std::string> labels = {"Hoof", "Keuse"};
    for (auto& r : screen_rows()) labels.push_back(r.label);
    for (auto& l : labels) {
        auto s = a.build_screen(l);
        for (auto& c : s->children()) {
            EXPECT_LE(c->y + c->h, banner_top) << l << ": " << c->name;
            // The top bar's buttons are thumb sized; every other target is a fingertip wide.
            static const std::set<std::string> top_bar = {"exitButtonToets", "helpmy"};
            // 56 is kMinTarget, the size from which contains_target adds no room around an
            // element, so these targets take taps on exactly their own box. The check goes by
            // name: an element whose name is not listed has its size unchecked, so a new tap
            // target has to be added here.
            static const std::set<std::string> targets = {
                "snumber1", "snumber2", "snumber3", "tnumber1", "tnumber2", "tnumber3", "number1", "number2",
                "utnumber1", "utnumber2", "hoofvolgende", "hooftotsiens", "totsiens", "keuseToets", "toetsboodskap",
                "verhoudinge", "verhoudingboodskap", "optel", "optelboodskap", "maal", "maalboodskap", "woordsomme",
                "woordsomboodskap"};
            // These two must be at least 60 high and end by y 64, so they can start no lower than
            // y 4.
            if (top_bar.count(c->name)) {
                EXPECT_GE(c->w, 60) << l << ": " << c->name;
                EXPECT_GE(c->h, 60) << l << ": " << c->name;
                EXPECT_LE(c->y + c->h, 64) << l << ": " << c->name << " leaves the top bar";
            }
            if (targets.count(c->name)) {
                EXPECT_GE(c->w, 56) << l << ": " << c->name;
                EXPECT_GE(c->h, 56) << l << ": " << c->name;
            }
        }
    }
}

// WCAG contrast of a colour against white.
double contrast_on_white(Colour c) {
    // Turns each channel into linear light, weighs the three into one luminance and compares that
    // with white, whose luminance of 1 gives the 1.05 above the line. Black comes out at 1.05 /
    // 0.05 = 21 and white at 1. Channel values up to 10 take the straight part of the curve, as 10
    // / 255 is just below 0.03928, and those from 11 on take the power. Alpha is not considered.
    auto lin = [](std::uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    const double l = 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
    return 1.05 / (l + 0.05);
}

// The carries of the multiplication sheet: each stands over its own column, above the digit
// row it carries into, at a size a child reads, in an ink that reads on the sheet.
TEST(ArtAssets, TheMultiplicationSheetsCarriesStandOverTheirColumnAndStayLegible) {
    // Names are built from row and column: row 3, column 2 gives the carry s32 and the digit l32
    // beneath it. Centres are compared rather than left edges, so the two may differ in width and
    // still line up.
    auto sheet = art().build_symbol("Level1", "level1");
    for (int row : {1, 2, 3, 4})
        for (int c = 1; c <= 4; ++c) {
            const std::string name = "s" + std::to_string(row * 10 + c);
            const Element* s = sheet->find(name);
            const Element* d = sheet->find("l" + std::to_string(row * 10 + c));
            ASSERT_TRUE(s && d && s->text) << name;
            EXPECT_FLOAT_EQ(s->x + s->w / 2, d->x + d->w / 2) << name;
            // The carries of rows 1 and 3 must end no lower than the top of their digits, and
            // those of row 3 must also start below line1. Rows 2 and 4 are held to the column,
            // size and ink checks alone.
            if (row == 1 || row == 3) {  // the rows that get carries
                EXPECT_LE(s->y + s->h, d->y) << name;
                if (row == 3) {
                    EXPECT_GE(s->y, sheet->find("line1")->y + sheet->find("line1")->h) << name;
                }
            }
            EXPECT_GE(s->text->format.size, 32) << name;
            // A contrast of 3 allows a luminance of up to 0.30, since 1.05 / (0.30 + 0.05) = 3.
            // The measure assumes a white sheet, so a tinted one would need another reference than
            // this function has.
            EXPECT_GE(contrast_on_white(s->text->format.colour), 3.0) << name;
        }
}

}  // namespace tapsums::test
