// The placed elements of the exercise screens that the shell reaches, and the panels and
// work sheets that it shares with the exercises.
#pragma once

#include "shell/slots.h"

namespace tapsums {

// The question panel: its text child shows the question or the hint, on the menu the
// instructions.
inline const PlacedName kQuestionPanel{"boodskap", Role::Label};
// The guided sums' message line.
inline const PlacedName kMessageLine{"langboodskap", Role::Label};

// The work sheets the screen set-up builds into the pane `tx`.
inline constexpr const char* kMultiplicationSheet = "Level1";
inline constexpr const char* kDivisionSheet = "Level2";

// What the shell reaches on an exercise screen: its chrome, the help button and the field
// the help writes, the work sheets' pane and the clock's hands, each where the screen's
// row has them.
struct ExerciseChrome : Slots {
    static bool has_help(const ScreenRow& r) { return r.help != HelpKind::None; }
    static bool helps_in_panel(const ScreenRow& r) { return r.help == HelpKind::Panel; }
    static bool helps_in_line(const ScreenRow& r) { return r.help == HelpKind::MessageLine; }
    static bool has_sheet(const ScreenRow& r) {
        return r.extra == Extra::Level1Sheet || r.extra == Extra::Level2Sheet || r.exit == ExitKind::WorkSheet;
    }
    static bool has_clock(const ScreenRow& r) { return r.extra == Extra::ClockHands; }

    // The overlays, moved onto a tapped tile and hidden again.
    Slot correct{*this, {"correct", Role::Cover}};
    Slot incorrect{*this, {"incorrect", Role::Cover}};
    // The counter: the question in hand over the questions of the screen.
    Slot counter{*this, {"LCounter"}};
    Part counter_text{counter, "counterText"};
    Part counter_out{counter, "counterOut"};
    Slot exit{*this, {"exitButtonToets", Role::Button}};
    Slot help{*this, {"helpmy", Role::Button}, has_help};
    Slot panel{*this, kQuestionPanel, helps_in_panel};
    Slot line{*this, kMessageLine, helps_in_line};
    // The scrolling pane that shows the work sheet.
    Slot pane{*this, {"tx"}, has_sheet};
    Builds sheets{*this, {{kMultiplicationSheet, {}, {}}, {kDivisionSheet, {}, {}}}};
    // The clock's hands: the minute hand at each quarter, the hour hand at each hour.
    Slot klok{*this, {"klok"}, has_clock};
    Parts minute_hands{klok, {"lh0", "lh3", "lh6", "lh9"}, false};
    Parts hour_hands{klok, numbered("sh", 0, 11), false};
};

}  // namespace tapsums
