// Sports tally table: three sports with one "X" per child, and a question about the table
// answered on one of two tiles.
#include <stdexcept>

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

class SportsTable : public SingleQuestion {
public:
    using Names = SportsTableSlots;
    SportsTable(const ScreenRow& row, AppRoot& root) : SingleQuestion(root, row, CycleVariant::Plain) {}
    Slots* slots() override { return &n_; }

    void generate() override {
        AppRoot& r = root_;
        std::vector<Handle>* rows[3] = {&r.langl1, &r.langl2, &r.langl3};
        for (std::size_t row = 0; row < 3; ++row) {
            rows[row]->clear();
            for (std::size_t cell = 0; cell < kRowCells; ++cell) {
                Element& e = n_.cells[row * kRowCells + cell];
                e.set_label_text("");
                rows[row]->push_back(e.handle());
            }
        }
        const Bilingual sports[3] = {{"Rugby", "Rugby"}, {"Krieket", "Cricket"}, {"Netbal", "Netball"}};
        std::string names[3];
        for (int k = 0; k < 3; ++k) names[k] = sports[k].in(r.taal);
        for (int row = 0; row < 3; ++row) (*rows[row])[0]->set_label_text(names[row]);
        n_.y_axis->set_label_text("Sport");
        n_.x_axis->set_label_text(
            Bilingual{"Hoeveelheid kinders wat deel neem aan sport.", "Amount of children enrolled in sport."}.in(
                r.taal));

        int counts[3];
        do {
            for (int& c : counts) c = int(r.rnd().draw(1, 4));
        } while (counts[0] == counts[1] || counts[1] == counts[2] || counts[0] == counts[2]);
        r.tempnumber1 = counts[0];
        r.tempnumber2 = counts[1];
        r.tempnumber3 = counts[2];
        for (int row = 0; row < 3; ++row)
            for (int k = 1; k <= counts[row]; ++k) (*rows[row])[std::size_t(k)]->set_label_text("X");

        int most = 0, least = 0;
        for (int s = 1; s < 3; ++s) {
            if (counts[s] > counts[most]) most = s;
            if (counts[s] < counts[least]) least = s;
        }
        auto sport = [&] { return int(r.rnd().draw(0, 2)); };
        // The two sports other than `x`, drawn together until both differ from it and from
        // each other.
        auto other_two = [&](int x, int& y, int& z) {
            do {
                y = sport();
                z = sport();
            } while (y == x || z == x || y == z);
            r.tempnommer5 = y;
            r.tempnommer6 = z;
        };

        const int kind = int(r.rnd().draw(0, 4));
        r.tempnommer2 = kind;
        Bilingual question;
        std::string right, wrong;
        switch (kind) {
            case 0: {  // how many play S
                const int s = sport();
                int o = 0;
                do o = sport();
                while (o == s);
                r.tempnommer1 = s;
                r.tempnommer5 = o;
                r.tempstring1 = names[s];
                question = Bilingual{"Hoeveel kinders speel ", "How many children play "} + sports[s] + "?";
                r.santwoord = double(counts[s]);
                right = std::to_string(counts[s]);
                wrong = std::to_string(counts[o]);
                break;
            }
            case 1: {  // how many more
                const int x = sport();
                r.tempnommer1 = x;
                int y = 0, z = 0;
                other_two(x, y, z);
                const int p = counts[x] > counts[y] ? x : y, q = p == x ? y : x;
                r.tempstring1 = names[p];
                r.tempstring2 = names[q];
                question = Bilingual{"Hoeveel kinders speel ", "How many children play "} + sports[p] +
                           Bilingual{" meer as ", " more than "} + sports[q] + " ? ";
                r.santwoord = double(counts[p] - counts[q]);
                right = std::to_string(counts[p] - counts[q]);
                wrong = std::to_string(counts[most]);
                break;
            }
            case 2: {  // how many in all
                const int x = sport();
                r.tempnommer1 = x;
                int y = 0, z = 0;
                other_two(x, y, z);
                const int total = counts[0] + counts[1] + counts[2];
                question = {"Hoeveel kinders neem deel aan sport ? ", "How many children are involved in sport ? "};
                r.santwoord = double(total);
                right = std::to_string(total);
                wrong = std::to_string(total - counts[x]);
                break;
            }
            case 3:  // the most
                question = {"Aan watter sport neem kinders die meeste deel ? ", "Which sport has the most children ? "};
                r.santwoord = names[most];
                right = names[most];
                wrong = names[least];
                break;
            default:  // the least
                question = {"Aan watter sport neem kinders die minste deel ? ", "Which sport has the least children ? "};
                r.santwoord = names[least];
                right = names[least];
                wrong = names[most];
                break;
        }
        write(n_.question, question);

        const int coin = int(r.rnd().draw(0, 1));
        r.tempnommer4 = coin;
        n_.tiles[0].set_label_text(coin == 0 ? right : wrong);
        n_.tiles[1].set_label_text(coin == 0 ? wrong : right);
        list_tiles(n_.tiles);
        cycle_.attach();
    }

private:
    SportsTableSlots n_;
};

}  // namespace

const FamilyDef sports_table_family = family_of<SportsTable>();

}  // namespace tapsums
