/*
 * Holds two constant tables, one row per exercise screen and one entry per section, and answers
 * lookups on them by linear search. A section entry gives the label of its first screen, find_row
 * turns a label into the row with its settings, and next_screen steps to the following label until
 * the section ends. Progress through a section therefore rests on the order of the rows alone. The
 * two functions at the end map a row's exit and help kinds to handler names.
 */
#include "shell/sections.h"

#include <stdexcept>

namespace tapsums {

namespace {

using F = Family;
using B = Banner;
using X = ExitKind;
using H = HelpKind;
using E = Extra;
constexpr Section T = Section::Test, W = Section::WordSums, R = Section::Relations, A = Section::AddSubtract,
                  M = Section::MultiplyDivide;

// The helpers fill the fields by position, in the order maxinteger, startx, starty, widthx, divx,
// so a change to the order of ScreenParams must be carried over here. A field left as {} stays
// unset, which differs from zero: fruit() sets starty to 0 but gives no widthx or divx.
ScreenParams range(int n) { return ScreenParams{n, {}, {}, {}, {}}; }
ScreenParams fruit() { return ScreenParams{{}, 75, 0, {}, {}}; }
ScreenParams shapes() { return ScreenParams{{}, 25, 15, 40, 30}; }
// Must stay above kRows: objects in one file are initialised in the order of their definition, and
// the rows copy this one.
const ScreenParams none{};

// Rows of one section must stand together and in playing order, because next_screen looks only at
// the row directly below. Labels must be unique, since a search stops at the first match. The
// instance text need not resemble the family: Verhouding2 runs Heavier under the name
// "WatIsLangerVerhouding". Rows of one family can also differ in their settings, as Optel1 removes
// the banner and Optel2 leaves it unchanged, so copying a row to another section needs a check of
// each column.
const std::vector<ScreenRow> kRows = {
    // Test
    {"Vraag1", T, F::PlaceValue, "Waardevan1000", B::Shown, X::QuestionField, H::QuestionField, none, E::None},
    {"Vraag2", T, F::Rounding, "Rondaftot10Afdeling", B::Shown, X::Plain, H::None, range(8000), E::None},
    {"Vraag3", T, F::Multiples, "Veelvoudvan", B::Shown, X::Plain, H::Panel, none, E::None},
    {"Vraag4", T, F::Factors, "Faktorvan", B::Shown, X::Plain, H::Panel, none, E::None},
    {"Vraag5", T, F::NumberPatterns, "Patrone", B::Shown, X::Plain, H::None, none, E::None},
    {"Vraag6", T, F::FruitRatio, "Verhoudingtot", B::Shown, X::PictureHolder, H::None, fruit(), E::None},
    {"Vraag7", T, F::ShapePatterns, "SimboolPatrone", B::Removed, X::PictureHolder, H::None, shapes(), E::None},
    {"Vraag8", T, F::Longer, "WatIsLanger", B::Shown, X::Plain, H::None, range(10000), E::None},
    {"Vraag9", T, F::Heavier, "WatIsSwaarder", B::Shown, X::Plain, H::None, range(10000), E::None},
    {"Vraag10", T, F::RelationSymbol, "VerhoudingSimbool", B::Shown, X::Plain, H::Panel, none, E::None},
    {"Vraag11", T, F::Money, "KoopAftrekSyfer", B::Shown, X::Plain, H::Panel, none, E::None},
    {"Vraag12", T, F::MultiplicationWords, "MaalWoord", B::Shown, X::Plain, H::Panel, none, E::None},
    {"Vraag13", T, F::ColumnAddition, "OptelSom", B::Removed, X::Plain, H::MessageLine, none, E::None},
    {"Vraag14", T, F::ColumnSubtraction, "MinusSom", B::Removed, X::Plain, H::MessageLine, none, E::None},
    {"Vraag15", T, F::LongMultiplication, "LangMaal", B::Shown, X::WorkSheet, H::MessageLine, none, E::Level1Sheet},
    {"Vraag16", T, F::LongDivision, "LangDeel", B::Shown, X::WorkSheet, H::MessageLine, none, E::Level2Sheet},
    {"Vraag17", T, F::Clock, "SimboolTydText", B::Shown, X::Plain, H::None, none, E::ClockHands},
    {"Vraag18", T, F::BiggerNumber, "SimboolGetal", B::Shown, X::Plain, H::None, none, E::None},
    {"Vraag19", T, F::StepPatterns, "FaktorPatrone", B::Shown, X::Plain, H::None, none, E::None},
    {"Vraag20", T, F::LengthConversion, "ConvertLanger", B::Shown, X::Plain, H::None, range(10000), E::None},
    {"Vraag21", T, F::TimeConversion, "ConvertTyd", B::Shown, X::Plain, H::None, none, E::None},
    {"Vraag22", T, F::SportsTable, "Tafel", B::Shown, X::Plain, H::None, none, E::None},
    {"Vraag23", T, F::DailyTotals, "OptelTabel", B::Shown, X::Plain, H::Panel, none, E::None},
    // Word sums
    {"Woord1", W, F::PlaceValue, "WoordWaardevan1000", B::Shown, X::QuestionField, H::QuestionField, none, E::None},
    {"Woord2", W, F::Rounding, "WoordRondaftot10Afdeling", B::Shown, X::Plain, H::None, range(8000), E::None},
    {"Woord3", W, F::Multiples, "WoordVeelvoudvan", B::Shown, X::Plain, H::Panel, none, E::None},
    {"Woord4", W, F::Factors, "WoordFaktorvan", B::Shown, X::Plain, H::Panel, none, E::None},
    {"Woord5", W, F::NumberPatterns, "WoordPatrone", B::Shown, X::Plain, H::None, none, E::None},
    {"Woord6", W, F::FruitRatio, "WoordVerhoudingtot", B::Shown, X::PictureHolder, H::None, fruit(), E::None},
    {"Woord7", W, F::ShapePatterns, "WoordSimboolPatrone", B::Removed, X::PictureHolder, H::None, shapes(), E::None},
    {"Woord8", W, F::Money, "WoordKoopAftrekSyfer", B::Shown, X::Plain, H::Panel, none, E::None},
    {"Woord9", W, F::MultiplicationWords, "WoordMaalWoord", B::Shown, X::Plain, H::Panel, none, E::None},
    {"Woord10", W, F::Clock, "WoordSimboolTydText", B::Shown, X::Plain, H::None, none, E::ClockHands},
    {"Woord11", W, F::StepPatterns, "WoordFaktorPatrone", B::Shown, X::Plain, H::None, none, E::None},
    {"Woord12", W, F::SportsTable, "WoordTafel", B::Shown, X::Plain, H::None, none, E::None},
    {"Woord13", W, F::DailyTotals, "WoordOptelTabel", B::Shown, X::Plain, H::Panel, none, E::None},
    // Relations
    {"Verhouding1", R, F::Longer, "VerhoudingWatIsLanger", B::Shown, X::Plain, H::None, range(10000), E::None},
    {"Verhouding2", R, F::Heavier, "WatIsLangerVerhouding", B::Shown, X::Plain, H::None, range(10000), E::None},
    {"Verhouding3", R, F::RelationSymbol, "VerhoudingVerhoudingSimbool", B::Shown, X::Plain, H::Panel, none, E::None},
    {"Verhouding4", R, F::BiggerNumber, "VerhoudingSimboolGetal", B::Shown, X::Plain, H::None, none, E::None},
    {"Verhouding5", R, F::LengthConversion, "VerhoudingConvertLanger", B::Shown, X::Plain, H::None, range(10000), E::None},
    {"Verhouding6", R, F::TimeConversion, "VerhoudingConvertTyd", B::Shown, X::Plain, H::None, none, E::None},
    // Add and Subtract
    {"Optel1", A, F::ColumnAddition, "OptelSomOptel", B::Removed, X::Plain, H::MessageLine, none, E::None},
    {"Optel2", A, F::ColumnSubtraction, "MinusSomOptel", B::Unchanged, X::Plain, H::MessageLine, none, E::None},
    // Multiply and Divide
    {"Maal1", M, F::LongMultiplication, "WoordLangMaal", B::Shown, X::WorkSheet, H::MessageLine, none, E::Level1Sheet},
    {"Maal2", M, F::LongDivision, "WoordLangDeel", B::Shown, X::WorkSheet, H::MessageLine, none, E::Level2Sheet},
};

// Each first screen must be the label of the topmost kRows row of that section; a later label
// would leave the rows above it out of the run. The last number counts per screen and not per
// section, so the 2 of Test applies to each of its 23 rows.
const std::vector<SectionInfo> kSections = {
    {Section::Test, "Test", "Vraag1", 2},
    {Section::WordSums, "Word sums", "Woord1", 3},
    {Section::Relations, "Relations", "Verhouding1", 3},
    {Section::AddSubtract, "Add and Subtract", "Optel1", 3},
    {Section::MultiplyDivide, "Multiply and Divide", "Maal1", 3},
};

}  // namespace

// The reference is to a table that lives until the program ends. It is filled during static
// initialisation, so an initialiser of a global in another source file must not rely on it.
const std::vector<SectionInfo>& sections() { return kSections; }

const SectionInfo& section_info(Section s) {
    for (auto& i : kSections)
        if (i.section == s) return i;
    // Reached only by a section value without an entry in kSections, so a new Section needs an
    // entry there as well.
    throw std::logic_error("unknown section");
}

const std::vector<ScreenRow>& screen_rows() { return kRows; }

// The match is exact and case-sensitive, and a label that is not an exercise screen gives null.
// The pointer stays valid for the life of the program because the table is never changed.
const ScreenRow* find_row(const std::string& label) {
    for (auto& r : kRows)
        if (r.label == label) return &r;
    return nullptr;
}

std::optional<std::string> next_screen(const std::string& label) {
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (kRows[i].label != label) continue;
        // The bounds test comes first so that the last row never reads past the table. "Vraag1"
        // gives "Vraag2"; "Vraag23" is followed by "Woord1" of another section and gives nullopt,
        // as does "Maal2", which has no row below it.
        if (i + 1 < kRows.size() && kRows[i + 1].section == kRows[i].section) return kRows[i + 1].label;
        return std::nullopt;
    }
    // An unknown label gives the same result as the last screen of a section, so a caller that
    // must tell them apart has to use find_row.
    return std::nullopt;
}

const char* exit_handler_name(ExitKind k) {
    switch (k) {
        case ExitKind::Plain: return "exitButtonToets_MouseClickHandler_5";
        case ExitKind::QuestionField: return "exitButtonToetspagetext_MouseClickHandler_5";
        case ExitKind::PictureHolder: return "holderexitButtonToets_MouseClickHandler_5";
        case ExitKind::WorkSheet: return "exitButtonScrollToets_MouseClickHandler_5";
    }
    // Reached only by a value outside the enumeration. With no default case, a compiler can warn
    // when a new ExitKind lacks a name.
    return "";
}

const char* help_handler_name(HelpKind k) {
    switch (k) {
        // Null means that there is no help handler, so test the result before building a
        // std::string from it.
        case HelpKind::None: return nullptr;
        case HelpKind::QuestionField: return "helpmytf_MouseClickHandler_6";
        case HelpKind::Panel: return "helpmy_MouseClickHandler_6";
        case HelpKind::MessageLine: return "lfhelpmy_MouseClickHandler_6";
    }
    return nullptr;
}

}  // namespace tapsums
