/*
 * Checks the question that asks which of two four-digit numbers is bigger, with the numbers in the
 * question text and their words on two tiles. Tests queue the random draws first and then enter
 * Vraag18 or Verhouding4, which consumes them to build A and B from the same digits. Scripted
 * cases compare with literal wording in both languages, while a seeded run checks the general
 * rules on many drawn questions. The last tests tap tiles to check the wrong overlay and the move
 * to the next screen.
 */
#include "exercises/measurement/words.h"
#include "support/harness.h"

namespace tapsums::test {

namespace {

// Scripts the next question: digits a, b, c, d and arrangement k.
void ask(Harness& h, int a, int b, int c, int d, int k) {
    // Draws are consumed in this order, so a question that drew in another order would get the
    // wrong digits. Cases below use the digit 9 with the bounds 1 and 8, so the 8 is not the
    // highest digit.
    h.draws({draw_for(a, 1, 8), draw_for(b, 1, 8), draw_for(c, 1, 8), draw_for(d, 1, 8), draw_for(k, 0, 1)});
}

// Returns "?" for an answer that is not text, so a comparison fails with a readable value where
// std::get would throw.
std::string str(const Answer& a) { return std::holds_alternative<std::string>(a) ? std::get<std::string>(a) : "?"; }

}  // namespace

// In the cases taal 0 gives Afrikaans and 1 gives English. The question names A first, but the
// first tile carries the words of B.
struct BiggerCase {
    int taal, a, b, c, d, k;
    const char* question;
    const char* ut1;  // the words of B
    const char* ut2;  // the words of A
    const char* right;
};

// GoogleTest finds this by argument-dependent lookup and prints the question for a failing case
// instead of raw bytes.
void PrintTo(const BiggerCase& c, std::ostream* os) { *os << c.question; }

class BiggerNumberQuestion : public ::testing::TestWithParam<BiggerCase> {};

TEST_P(BiggerNumberQuestion, QuestionTilesAndAnswer) {
    const auto c = GetParam();
    Harness h;
    // Has to be set before enter(), since the texts are made there.
    h.root().taal = c.taal;
    ask(h, c.a, c.b, c.c, c.d, c.k);
    h.enter("Vraag18");
    AppRoot& r = h.root();
    EXPECT_EQ(h.text("boodskap"), c.question);
    EXPECT_EQ(h.text("utnumber1"), c.ut1);
    EXPECT_EQ(h.text("utnumber2"), c.ut2);
    EXPECT_EQ(str(r.santwoord), c.right);
    EXPECT_EQ(r.tempnumber3, c.a);
    EXPECT_EQ(r.tempnumber6, c.d);
    EXPECT_EQ(r.tempnumber7, c.k);
    ASSERT_EQ(r.numbers1.size(), 2u);
    // Compares addresses, not texts: the list must hold the placed tiles themselves, in this
    // order.
    EXPECT_EQ(r.numbers1[0].get(), &h.el("utnumber1"));
    EXPECT_EQ(r.numbers1[1].get(), &h.el("utnumber2"));
}

INSTANTIATE_TEST_SUITE_P(
    Examples, BiggerNumberQuestion,
    ::testing::Values(
        // k = 0: A = abcd, B = acbd
        BiggerCase{1, 4, 3, 1, 2, 0, "Which one is more 4312 or 4132", " Four Thousand One Hundred and Thirty-Two",
                   " Four Thousand Three Hundred and Twelve", " Four Thousand Three Hundred and Twelve"},
        // k = 1: A = acbd, B = bacd
        BiggerCase{1, 4, 3, 1, 2, 1, "Which one is more 4132 or 3412", " Three Thousand Four Hundred and Twelve",
                   " Four Thousand One Hundred and Thirty-Two", " Four Thousand One Hundred and Thirty-Two"},
        BiggerCase{1, 2, 7, 9, 9, 1, "Which one is more 2979 or 7299", " Seven Thousand Two Hundred and Ninety-Nine",
                   " Two Thousand Nine Hundred and Seventy-Nine", " Seven Thousand Two Hundred and Ninety-Nine"},
        BiggerCase{0, 4, 3, 1, 2, 0, "Watter een is meer 4312 of 4132", " Vier Duisend Een Honderd Twee en Dertig",
                   " Vier Duisend Drie Honderd en Twaalf", " Vier Duisend Drie Honderd en Twaalf"},
        BiggerCase{0, 4, 3, 2, 1, 0, "Watter een is meer 4321 of 4231", " Vier Duisend Twee Honderd Een en Dertig",
                   " Vier Duisend Drie Honderd Een en Twintig", " Vier Duisend Drie Honderd Een en Twintig"},
        // the fourth digit may repeat one of the first three
        BiggerCase{1, 4, 3, 1, 4, 0, "Which one is more 4314 or 4134", " Four Thousand One Hundred and Thirty-Four",
                   " Four Thousand Three Hundred and Fourteen", " Four Thousand Three Hundred and Fourteen"}));

// Each rejected attempt uses four draws and no k. Were only the clashing digit redrawn, or k drawn
// every time, the queue would shift and the final numbers would differ. The accepted digits 8, 6,
// 7, 8 with k = 0 give A = 8678 and B = 8768, so B is right.
TEST(BiggerNumber, DigitsAreRedrawnTogetherUntilTheFirstThreeDiffer) {
    Harness h;
    auto digits = [&](int a, int b, int c, int d) {
        h.draws({draw_for(a, 1, 8), draw_for(b, 1, 8), draw_for(c, 1, 8), draw_for(d, 1, 8)});
    };
    digits(5, 5, 1, 2);     // a == b
    digits(6, 2, 6, 2);     // a == c
    digits(1, 9, 9, 3);     // b == c
    ask(h, 8, 6, 7, 8, 0);  // a, b, c differ; k is drawn once, after them
    h.enter("Vraag18");
    EXPECT_EQ(h.root().tempnumber1, 8678);
    EXPECT_EQ(h.root().tempnumber2, 8768);
    EXPECT_EQ(str(h.root().santwoord), " Eight Thousand Seven Hundred and Sixty-Eight");
}

TEST(BiggerNumber, DrawnQuestionsShowTwoDifferentTilesOneRight) {
    Harness h;
    for (int n = 0; n < 200; ++n) {
        // Seeding from n makes each round different yet repeatable, so a failure can be run again.
        h.app.rnd.reseed(std::uint64_t(n + 11));
        h.enter("Verhouding4");
        AppRoot& r = h.root();
        const int A = int(r.tempnumber1), B = int(r.tempnumber2);
        ASSERT_GE(std::min(A, B), 1000);
        ASSERT_LE(std::max(A, B), 9999);
        const std::string ut1 = h.text("utnumber1"), ut2 = h.text("utnumber2");
        // Holds because a, b and c differ: the two arrangements swap unequal digits, so A and B
        // cannot be equal.
        ASSERT_NE(ut1, ut2);
        ASSERT_EQ(ut2, ConvertNumberToString10000(r, A));
        ASSERT_EQ(ut1, ConvertNumberToString10000(r, B));
        ASSERT_EQ(str(r.santwoord), A > B ? ut2 : ut1);
    }
}

TEST(BiggerNumber, WrongTapShowsIncorrectOnThatTileOnly) {
    Harness h;
    ask(h, 4, 3, 1, 2, 0);  // utnumber2 is right
    h.enter("Verhouding4");
    h.tap("utnumber1");
    EXPECT_EQ(h.el("incorrect").alpha, 1);
    EXPECT_EQ(h.el("incorrect").y, h.el("utnumber1").y);
    EXPECT_EQ(h.el("correct").alpha, 0);
    h.wait(1000);
    EXPECT_EQ(h.el("incorrect").alpha, 0);
    EXPECT_EQ(h.root().number, 1);
    EXPECT_EQ(h.text("utnumber1"), " Four Thousand One Hundred and Thirty-Two");
    EXPECT_TRUE(h.el("utnumber1").has_listener("VerhoudingSimboolGetalnumberclick"));
}

TEST(BiggerNumber, LastRightAnswerEndsTheScreen) {
    for (auto [screen, questions, next] : {std::tuple{"Vraag18", 2, "Vraag19"}, {"Verhouding4", 3, "Verhouding5"}}) {
        Harness h;
        // All questions are queued before the screen opens. With these digits k = 0 gives 4312
        // against 4132 and k = 1 gives 4132 against 3412, so A wins both times and its tile is
        // utnumber2.
        for (int n = 0; n < questions; ++n) ask(h, 4, 3, 1, 2, n % 2);  // right: utnumber2
        h.enter(screen);
        for (int n = 0; n < questions; ++n) {
            ASSERT_EQ(h.root().current_screen(), screen);
            h.tap("utnumber2");
            h.wait(2000);
        }
        EXPECT_EQ(h.root().current_screen(), next) << screen;
    }
}

}  // namespace tapsums::test
