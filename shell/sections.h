// The section table: the one place that fixes which screens exist, their order in their
// section, and how each exercise screen is set up.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tapsums {

enum class Section { Test, WordSums, Relations, AddSubtract, MultiplyDivide };

// The two screens that are no rows of the table: the title and the menu.
inline constexpr const char* kTitleScreen = "Hoof";
inline constexpr const char* kMenuScreen = "Keuse";

// The exercise families; each screen row runs one instance of one family.
enum class Family {
    PlaceValue,
    Rounding,
    Multiples,
    Factors,
    NumberPatterns,
    FruitRatio,
    ShapePatterns,
    Longer,
    Heavier,
    RelationSymbol,
    Money,
    MultiplicationWords,
    ColumnAddition,
    ColumnSubtraction,
    LongMultiplication,
    LongDivision,
    Clock,
    BiggerNumber,
    StepPatterns,
    LengthConversion,
    TimeConversion,
    SportsTable,
    DailyTotals,
};

enum class Banner { Shown, Removed, Unchanged };
enum class ExitKind { Plain, QuestionField, PictureHolder, WorkSheet };
enum class HelpKind { None, QuestionField, Panel, MessageLine };
enum class Extra { None, Level1Sheet, Level2Sheet, ClockHands };

struct ScreenParams {
    std::optional<int> maxinteger;
    std::optional<double> startx, starty;
    std::optional<int> widthx;
    std::optional<double> divx;
};

struct ScreenRow {
    std::string label;
    Section section;
    Family family;
    std::string instance;  // the generator's name in this section, e.g. "WoordWaardevan1000"
    Banner banner;
    ExitKind exit;
    HelpKind help;
    ScreenParams params;
    Extra extra;
};

struct SectionInfo {
    Section section;
    std::string name;
    std::string first_screen;
    int questions;  // maxnumbers of each of its screens
};

const std::vector<SectionInfo>& sections();
const SectionInfo& section_info(Section s);
// Every exercise screen, section by section, each section's screens in order.
const std::vector<ScreenRow>& screen_rows();
const ScreenRow* find_row(const std::string& label);
// The screen after `label` in its section, or nullopt after the section's last screen.
std::optional<std::string> next_screen(const std::string& label);

const char* exit_handler_name(ExitKind k);
const char* help_handler_name(HelpKind k);  // null for HelpKind::None

}  // namespace tapsums
