// Sports tally table: three sports with one "X" per child, and a question about the table
// answered on one of two tiles.
#include "exercises/common/single_question.h"
#include "exercises/families.h"
#include "exercises/word_problems/word_problems.h"

namespace tapsums {

namespace {

// The table's cells: a row for each sport, its name and then five tally cells.
constexpr int kRowCells = 6;
std::vector<std::string> table_cells() {
    std::vector<std::string> out;
    for (int row = 1; row <= 3; ++row)
        for (int cell = 1; cell <= kRowCells; ++cell) out.push_back("L" + std::to_string(row) + std::to_string(cell));
    return out;
}

// The small question panel, the two tiles and the table with its cells and axis captions.
struct SportsTableSlots : Slots {
    Slot question{*this, {"kboodskap", Role::Label}};
    SlotRow tiles{*this, kTextTiles, Role::AnswerTile, 2};
    Slot table{*this, {"table"}};
    Parts cells{table, table_cells()};
    Part y_axis{table, "Yas"};
    Part x_axis{table, "Xas"};
};

// The three sports, by the number a draw gives them.
const Bilingual kSports[3] = {{"Rugby", "Rugby"}, {"Krieket", "Cricket"}, {"Netbal", "Netball"}};

// The children of each sport, all three counts different, and the sports with the most
// and the fewest.
struct Tally {
    int counts[3];
    int most = 0, least = 0;
};

// A question about the table: its text, the right answer, and the texts of the right and
// the wrong tile.
struct Question {
    Bilingual text;
    Answer answer;
    std::string right, wrong;
};

class SportsTable : public SingleQuestionOn<SportsTableSlots> {
public:
    SportsTable(const ScreenRow& row, AppRoot& root) : SingleQuestionOn(root, row, CycleVariant::Plain) {}

    void generate() override {
        AppRoot& r = root_;
        clear_table();
        label_table();
        const Tally t = tally();
        const int kind = int(r.rnd().draw(0, 4));
        r.tempnommer2 = kind;
        const Question q = kind == 0   ? how_many(t)
                           : kind == 1 ? how_many_more(t)
                           : kind == 2 ? in_all(t)
                                       : the_sport_with(t, kind == 3);
        write(n_.question, q.text);
        r.santwoord = q.answer;
        deal(q.right, q.wrong);
        cycle_.attach();
    }

private:
    std::vector<Handle>& row_of(int sport) {
        std::vector<Handle>* rows[3] = {&root_.langl1, &root_.langl2, &root_.langl3};
        return *rows[sport];
    }
    std::string name(int sport) const { return kSports[sport].in(root_.taal); }
    int draw_sport() { return int(root_.rnd().draw(0, 2)); }

    // Empties the table's cells and lists each sport's row in langl1..langl3.
    void clear_table() {
        for (int sport = 0; sport < 3; ++sport) {
            std::vector<Handle>& row = row_of(sport);
            row.clear();
            for (std::size_t cell = 0; cell < kRowCells; ++cell) {
                Element& e = n_.cells[std::size_t(sport) * kRowCells + cell];
                e.set_label_text("");
                row.push_back(e.handle());
            }
        }
    }

    // The sports' names at the heads of their rows, and the axes' captions.
    void label_table() {
        for (int sport = 0; sport < 3; ++sport) row_of(sport)[0]->set_label_text(name(sport));
        n_.y_axis->set_label_text("Sport");
        n_.x_axis->set_label_text(
            Bilingual{"Hoeveelheid kinders wat deel neem aan sport.", "Amount of children enrolled in sport."}.in(
                root_.taal));
    }

    // Draws the counts, all three again until they differ, into tempnumber1..tempnumber3,
    // and marks each with one "X" per child.
    Tally tally() {
        AppRoot& r = root_;
        Tally t;
        do {
            for (int& c : t.counts) c = int(r.rnd().draw(1, 4));
        } while (t.counts[0] == t.counts[1] || t.counts[1] == t.counts[2] || t.counts[0] == t.counts[2]);
        r.tempnumber1 = t.counts[0];
        r.tempnumber2 = t.counts[1];
        r.tempnumber3 = t.counts[2];
        for (int sport = 0; sport < 3; ++sport)
            for (int k = 1; k <= t.counts[sport]; ++k) row_of(sport)[std::size_t(k)]->set_label_text("X");
        for (int s = 1; s < 3; ++s) {
            if (t.counts[s] > t.counts[t.most]) t.most = s;
            if (t.counts[s] < t.counts[t.least]) t.least = s;
        }
        return t;
    }

    // A sport x into tempnommer1, then the two others, drawn together until both differ
    // from it and from each other, into tempnommer5 and tempnommer6.
    void draw_three(int& x, int& y, int& z) {
        x = draw_sport();
        root_.tempnommer1 = x;
        do {
            y = draw_sport();
            z = draw_sport();
        } while (y == x || z == x || y == z);
        root_.tempnommer5 = y;
        root_.tempnommer6 = z;
    }

    // How many children play a sport; the wrong tile shows another sport's count.
    Question how_many(const Tally& t) {
        const int s = draw_sport();
        int o = 0;
        do o = draw_sport();
        while (o == s);
        root_.tempnommer1 = s;
        root_.tempnommer5 = o;
        root_.tempstring1 = name(s);
        return {Bilingual{"Hoeveel kinders speel ", "How many children play "} + kSports[s] + "?",
                double(t.counts[s]), std::to_string(t.counts[s]), std::to_string(t.counts[o])};
    }

    // How many more children play the one of two sports than the other; the wrong tile
    // shows the largest count.
    Question how_many_more(const Tally& t) {
        int x = 0, y = 0, z = 0;
        draw_three(x, y, z);
        const int p = t.counts[x] > t.counts[y] ? x : y, q = p == x ? y : x;
        root_.tempstring1 = name(p);
        root_.tempstring2 = name(q);
        const int more = t.counts[p] - t.counts[q];
        return {Bilingual{"Hoeveel kinders speel ", "How many children play "} + kSports[p] +
                    Bilingual{" meer as ", " more than "} + kSports[q] + " ? ",
                double(more), std::to_string(more), std::to_string(t.counts[t.most])};
    }

    // How many children play sport in all; the wrong tile leaves one sport out.
    Question in_all(const Tally& t) {
        int x = 0, y = 0, z = 0;
        draw_three(x, y, z);
        const int total = t.counts[0] + t.counts[1] + t.counts[2];
        return {{"Hoeveel kinders neem deel aan sport ? ", "How many children are involved in sport ? "},
                double(total), std::to_string(total), std::to_string(total - t.counts[x])};
    }

    // The sport with the most (or the fewest) children; the wrong tile names the other end.
    Question the_sport_with(const Tally& t, bool most) {
        const std::string right = name(most ? t.most : t.least), wrong = name(most ? t.least : t.most);
        const Bilingual text =
            most ? Bilingual{"Aan watter sport neem kinders die meeste deel ? ", "Which sport has the most children ? "}
                 : Bilingual{"Aan watter sport neem kinders die minste deel ? ", "Which sport has the least children ? "};
        return {text, right, right, wrong};
    }

    // The right and the wrong text on the two tiles, in the order a coin gives.
    void deal(const std::string& right, const std::string& wrong) {
        const int coin = int(root_.rnd().draw(0, 1));
        root_.tempnommer4 = coin;
        n_.tiles[0].set_label_text(coin == 0 ? right : wrong);
        n_.tiles[1].set_label_text(coin == 0 ? wrong : right);
        list_tiles(n_.tiles);
    }
};

}  // namespace

const FamilyDef sports_table_family = family_of<SportsTable>();

}  // namespace tapsums
