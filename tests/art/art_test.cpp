#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "art/art.h"
#include "shell/sections.h"
#include "support/harness.h"

namespace tapsums::test {

namespace fs = std::filesystem;

namespace {

// A tiny asset folder: one symbol, one screen, one picture, then the given fault.
struct Fixture {
    fs::path dir = fs::temp_directory_path() / ("tapsums-art-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Fixture() {
        fs::remove_all(dir);
        fs::create_directories(dir / "screens");
        fs::create_directories(dir / "pictures");
        write("symbols.json", R"({"Tile": {"kind": "box", "w": 10, "h": 10,
            "children": [{"name": "textnumber", "kind": "text"}]}})");
        write("screens/index.json", R"({"S": "s"})");
        write("screens/s.json", R"({"elements": [{"name": "t", "type": "Tile", "x": 1, "y": 2}]})");
        write("pictures/p.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='1' height='1'/>");
    }
    ~Fixture() { fs::remove_all(dir); }
    void write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel) << text; }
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
    auto s1 = a.build_screen("S");
    auto s2 = a.build_screen("S");
    ASSERT_EQ(s1->children().size(), 1u);
    EXPECT_EQ(s1->children()[0]->type, "Tile");
    EXPECT_EQ(s1->children()[0]->x, 1);
    EXPECT_NE(s1->children()[0].get(), s2->children()[0].get());
    EXPECT_NE(s1->children()[0]->child("textnumber"), nullptr);
}

TEST(ArtLoader, AnAnchorSaysWhichParentEdgeAChildsXCountsFrom) {
    Fixture f;
    f.write("symbols.json", R"({"Tile": {"kind": "box", "w": 10, "h": 10, "children": [
        {"name": "badge", "kind": "box", "x": -4, "anchor": "right"}, {"name": "textnumber", "kind": "text"}]}})");
    auto s = Art::load(f.dir).build_screen("S");
    EXPECT_EQ(s->find("badge")->anchor, Anchor::Right);
    EXPECT_EQ(s->find("badge")->placed_x(), 6);
    EXPECT_EQ(s->find("textnumber")->anchor, Anchor::Left);
}

TEST(ArtLoader, ANamedLookReplacesTheTypesBoxLookAndAnInstanceMayStillTweakIt) {
    Fixture f;
    f.write("looks.json", R"({"flat": {"fill": "#E8EEF7", "radius": 10}})");
    f.write("symbols.json", R"({"Tile": {"kind": "box", "w": 10, "h": 10, "fill": "#FFFFFF",
        "border": "#2E6FD0", "border_width": 3, "radius": 14},
        "FlatTile": {"type": "Tile", "look": "flat"}})");
    f.write("screens/s.json", R"({"elements": [{"name": "a", "type": "Tile", "x": 0, "y": 0, "look": "flat"},
        {"name": "b", "type": "FlatTile", "x": 0, "y": 0, "fill": "#000000"},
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

struct Broken {
    const char* file;
    const char* text;
    const char* expect;  // both the file and the fault must be named
};

class ArtBroken : public ::testing::TestWithParam<Broken> {};

TEST_P(ArtBroken, OneLineNamingFileAndFault) {
    Fixture f;
    f.write(GetParam().file, GetParam().text);
    const std::string e = f.error();
    EXPECT_NE(e.find(GetParam().expect), std::string::npos) << e;
    EXPECT_EQ(e.find('\n'), std::string::npos) << e;
}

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
        Broken{"symbols.json", R"({"Tile": {"kind": "box", "fill": "red"}})", "bad colour 'red'"},
        Broken{"screens/index.json", R"({"S": "nowhere"})", "assets/screens/index.json: 'S' names unknown layout"},
        Broken{"screens/s.json", R"({"elements": [{"name": "t", "type": "Tile", "x": 1, "y": 2, "colour": "#000000"}]})",
               "unknown field 'colour'"},
        Broken{"screens/s.json", R"({"elements": [{"include": "other"}]})", "include of unknown layout 'other'"},
        Broken{"screens/s.json", R"({"elements": [{"name": "t", "type": "Tile", "x": 1, "y": 2, "look": "none"}]})",
               "assets/screens/s.json: element 0 't': unknown look 'none'"},
        Broken{"screens/s.json", R"({"elements": [{"name": "t", "type": "Tile", "x": 1, "y": 2, "anchor": "top"}]})",
               "assets/screens/s.json: element 0 't': bad anchor 'top'"},
        Broken{"looks.json", R"({"flat": {"fill": "#FFFFFF", "color": "#000000"}})",
               "assets/looks.json: look 'flat': unknown field 'color'"}));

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
    EXPECT_NE(a.build_symbol("Networkbutton", "Networkbutton")->find("exitbutton"), nullptr);
}

TEST(ArtAssets, NothingPlacedInTheBannerStripAndTargetsAreLargeEnough) {
    const Art& a = art();
    std::vector<std::string> labels = {"Hoof", "Keuse"};
    for (auto& r : screen_rows()) labels.push_back(r.label);
    for (auto& l : labels) {
        auto s = a.build_screen(l);
        for (auto& c : s->children()) {
            EXPECT_LE(c->y + c->h, 750) << l << ": " << c->name;
            // The top bar's buttons may be slimmer; every other target is a fingertip wide.
            static const std::set<std::string> top_bar = {"exitButtonToets", "helpmy"};
            static const std::set<std::string> targets = {
                "snumber1", "snumber2", "snumber3", "tnumber1", "tnumber2", "tnumber3", "number1", "number2",
                "utnumber1", "utnumber2", "hoofvolgende", "hooftotsiens", "totsiens", "keuseToets", "toetsboodskap",
                "verhoudinge", "verhoudingboodskap", "optel", "optelboodskap", "maal", "maalboodskap", "woordsomme",
                "woordsomboodskap"};
            if (top_bar.count(c->name)) {
                EXPECT_GE(c->w, 44) << l << ": " << c->name;
                EXPECT_GE(c->h, 44) << l << ": " << c->name;
                EXPECT_LE(c->y + c->h, 48) << l << ": " << c->name << " leaves the top bar";
            }
            if (targets.count(c->name)) {
                EXPECT_GE(c->w, 56) << l << ": " << c->name;
                EXPECT_GE(c->h, 56) << l << ": " << c->name;
            }
        }
    }
}

}  // namespace tapsums::test
