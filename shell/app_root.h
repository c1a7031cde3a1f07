// AppRoot: the app's single root object. It owns the stage on which every screen is
// drawn, holds every field that screens, generators and handlers share, and runs the
// screens: the start-up and title, the menu, the generic set-up of every exercise screen,
// the exit and help buttons, FinishScreen, advertising requests and the network gate.
//
// Exercises are classes of their own (exercises/); AppRoot holds one instance per exercise
// screen, made by the factory it is given, and calls the instance's generator from the
// screen's set-up.
//
// The placed elements the shell and the exercises reach on a screen are declared as slots
// (shell/slots.h) and found when the screen is entered.
//
// Threading: everything runs on the event-loop thread. Failure: building a screen from art
// that was checked at load cannot fail; reaching a placed element that the current screen
// lacks throws std::logic_error (a fault of the code, found by the tests).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "art/art.h"
#include "platform/ad_service.h"
#include "platform/app_control.h"
#include "platform/network_info.h"
#include "platform/trace.h"
#include "shell/answer.h"
#include "shell/bilingual.h"
#include "shell/chrome.h"
#include "shell/exercise.h"
#include "shell/sections.h"
#include "stage/random.h"
#include "stage/scheduler.h"
#include "stage/stage.h"

namespace tapsums {

struct ColourTransform {
    std::optional<Colour> colour;  // neutral while unset
    void apply(Element& picture_element) const;
};

struct AdSettings {
    std::string app_id;
    std::string fullscreen_id;
};

struct Services {
    Scheduler& sched;
    Random& rnd;
    AppControl& app;
    NetworkInfo& net;
    AdService& ads;
    Trace& trace;
};

using ExerciseFactory = std::function<std::unique_ptr<Exercise>(const ScreenRow&, AppRoot&)>;

struct GoodbyeSlots;
struct TitleSlots;
struct MenuSlots;

class AppRoot {
public:
    AppRoot(const Art& art, Stage& stage, Services services, AdSettings ads, ExerciseFactory factory);
    ~AppRoot();

    // What the shell reaches on the screen `label`: the placed elements of the title, the
    // menu, or an exercise screen's chrome, and the types it builds on any screen (the
    // network panel, the shape palette, the advertising placeholders, the work sheets).
    static Reached reached(const std::string& label);
    // The shape colours of the art, in order; throws ArtError unless there are exactly seven.
    static std::vector<Colour> shape_colours(const Art& art);

    // Enters Hoof; its set-up is the start-up.
    void launch();
    // Replaces the screen layer with the screen's placed elements, cancels the delays of
    // the screen that was left, and runs the screen's set-up to its end.
    void enter_screen(const std::string& label);
    const std::string& current_screen() const { return current_; }
    const ScreenRow* current_row() const { return row_; }

    // Ends the current exercise screen: next screen of its section, or the full-screen
    // advertisement and the menu after the section's last screen.
    void FinishScreen();

    // What the shell reaches on the current exercise screen, shared with the exercises.
    const ExerciseChrome& chrome() const { return chrome_; }

    // A placed element of the current screen by instance name, for tests and tools; the
    // code reaches its elements through slots. placed() throws if it is absent.
    Element& placed(const std::string& name);
    Element* find_placed(const std::string& name);

    // Adds an element to the root itself, above everything shown now.
    Element& add_to_root(std::unique_ptr<Element> e) { return stage_.add_to_root(std::move(e)); }
    // Removes a root-added element; nothing happens if it is not on the root.
    void remove_from_root(const Handle& h);

    // Starts a delay that belongs to the current screen entry.
    TimerId after(std::int64_t ms, std::function<void()> fn) { return sv_.sched.after(ms, std::move(fn)); }

    void stop_all_sounds();
    void quit();

    // The network gate.
    bool isConnectionOn();
    void initConnectionOn();
    void onNetworkChange();

    const Art& art() const { return art_; }
    Stage& stage() { return stage_; }
    Services& services() { return sv_; }
    Random& rnd() { return sv_.rnd; }
    Scheduler& sched() { return sv_.sched; }
    void trace(const std::string& s) { sv_.trace.line(s); }
    bool quit_requested() const { return quit_requested_; }
    Exercise* exercise(const std::string& instance);

    // Shared fields. Names are the app's own.
    int taal = -1;
    int number = 0, answered = 0, maxnumbers = 0, maxinteger = 0;
    double startx = 0, starty = 0;
    int widthx = 0;
    double divx = 0;
    Answer santwoord;
    std::optional<double> antwoord1;  // unset until a generator writes it
    std::vector<Handle> numbers1;
    std::string leidraadstring, vraagsin;
    double tempnommer1 = 0, tempnommer2 = 0, tempnommer3 = 0, tempnommer4 = 0, tempnommer5 = 0, tempnommer6 = 0;
    double tempnumber1 = 0, tempnumber2 = 0, tempnumber3 = 0, tempnumber4 = 0, tempnumber5 = 0, tempnumber6 = 0;
    int tempnumber7 = 0;
    std::string tempstring1, tempstring2, tempstring3, tempstring4, tempstring5, tempstring6;
    std::string temptext, temptext1;
    int tempshape = 0;
    int i = 0, j = 0;
    std::vector<double> nommers;
    std::vector<Handle> ssnumber, stnumber, sanumber, carry;
    std::vector<Handle> klokLangHand, klokKortHand;
    std::vector<double> klokLangHandRot, klokKortHandRot;
    std::vector<Handle> langl1, langl2, langl3, langl4, langl5, langl6, langs1, langs2, langs3, langs4;
    std::vector<Colour> colorshapes;
    Handle pagetext;  // the question field of the current question
    Handle holder;    // the picture holder of the current question
    Handle tempmc;
    Handle pnumber1, pnumber2, pnumber3;
    Handle level1, level2;  // the current work sheets (inside `tx`)
    double tweenx1 = 0, tweeny1 = 0;
    int tweeny2 = 0;
    Handle networkbutton;
    std::string myFont;
    TextFormat inputFormat;
    ColourTransform colorTrans;

private:
    void startup();
    void menu_setup();
    void exercise_setup(const ScreenRow& row);
    void register_exit(const ScreenRow& row);
    void register_help(const ScreenRow& row);
    void show_panel();
    void section_handler(Section s);
    // The Goodbye label written and both its button and label quitting the app.
    void offer_goodbye(GoodbyeSlots& at);
    void goodbye();

    const Art& art_;
    Stage& stage_;
    Services sv_;
    AdSettings ad_ids_;
    std::vector<Colour> shape_colours_;  // the art's, read and checked when the app is made
    std::map<std::string, std::unique_ptr<Exercise>> exercises_;
    std::unique_ptr<TitleSlots> title_;
    std::unique_ptr<MenuSlots> menu_;
    ExerciseChrome chrome_;
    std::string current_;
    const ScreenRow* row_ = nullptr;
    bool network_listener_ = false;
    bool quit_requested_ = false;
    // What the start-up makes before any generator replaces it; never shown.
    std::vector<std::unique_ptr<Element>> unshown_;
};

}  // namespace tapsums
