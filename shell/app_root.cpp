/*
 * Runs the program's screens: builds each from the art, binds its named elements to slots and
 * attaches the handlers that lead on to another screen. launch() enters the title; enter_screen()
 * puts the new screen on the stage, resolves the slots against it and only then runs the set-up,
 * which writes through those slots. The language, the question counters and the lists that
 * exercises share are members, so they outlive a screen: startup() and exercise_setup() give them
 * their starting values. The network panel lies on the stage's top layer, apart from the screens,
 * and comes and goes with the connection checks that begin at the menu.
 */
#include "shell/app_root.h"

#include <cctype>
#include <stdexcept>

#include "shell/ad_placeholders.h"

namespace tapsums {

namespace {

// The network panel, built at run time, and its button.
constexpr const char* kPanel = "Networkbutton";
constexpr const char* kPanelButton = "exitbutton";
// The colours of the shapes in the shape patterns, in order: the fills of its children.
constexpr const char* kShapeColours = "ShapeColours";
constexpr std::size_t kShapeColourCount = 7;

}  // namespace

// Builds the palette symbol only to read its fills; the elements are gone when this returns. The
// order of the children is the order of the colours.
std::vector<Colour> AppRoot::shape_colours(const Art& art) {
    const auto palette = art.build_symbol(kShapeColours, kShapeColours);
    std::vector<Colour> out;
    for (const auto& c : palette->children())
        if (c->look.fill) out.push_back(*c->look.fill);
    // The second test catches a child without a fill: eight children with seven fills give the
    // right number of colours and still fail.
    if (out.size() != kShapeColourCount || out.size() != palette->children().size())
        throw ArtError(art.symbol_file(kShapeColours) + ": type '" + kShapeColours + "': must hold exactly " +
                       std::to_string(kShapeColourCount) + " children with a fill, one per shape colour");
    return out;
}

namespace {

struct MenuEntry {
    Section section;
    const char* button;
    const char* label;
    Bilingual text;
    const char* handler;
};

// Row k serves slot k of both rows in MenuSlots and the listeners that menu_setup() adds, so a new
// entry here needs a matching button and label in the menu's layout.
const MenuEntry kMenu[] = {
    {Section::Test, "keuseToets", "toetsboodskap", {"Toets", "Test"}, "keuseToets_MouseClickHandler_3"},
    {Section::Relations, "verhoudinge", "verhoudingboodskap",
     {"Verhoudings :\nGroter en Kleiner", "Relations :\nGreater and Smaller"}, "fl_MouseClickHandler_7"},
    {Section::AddSubtract, "optel", "optelboodskap", {"Optel en Aftrek", "Add and Subtract"},
     "optel_MouseClickHandler_8"},
    {Section::MultiplyDivide, "maal", "maalboodskap", {"Maal en Deel", "Multiply and Divide"},
     "fl_MouseClickHandler_9"},
    {Section::WordSums, "woordsomme", "woordsomboodskap", {"WoordSomme", "WordSums"}, "fl_MouseClickHandler_10"},
};

// Reads one column of kMenu, chosen by the member pointer, in table order; that order is what lets
// menu_setup() pair names with rows by index.
std::vector<std::string> menu_names(const char* MenuEntry::*name) {
    std::vector<std::string> out;
    for (const auto& m : kMenu) out.push_back(m.*name);
    return out;
}

}  // namespace

// The Goodbye button and its label, on the title and on the menu.
struct GoodbyeSlots : Slots {
    Slot button{*this, {"hooftotsiens", Role::Button}};
    Slot label{*this, {"totsiens", Role::LabelledButton}};
};

// Sharing the GoodbyeSlots base with MenuSlots lets offer_goodbye() serve both screens.
struct TitleSlots : GoodbyeSlots {
    Slot grade{*this, {"Main", Role::Label}};
    Slot subject{*this, {"Main2", Role::Label}};
    Slot next{*this, {"hoofvolgende", Role::Button}};
};

// The instructions, and each section's button and label, both of which enter the section.
struct MenuSlots : GoodbyeSlots {
    Slot instructions{*this, kQuestionPanel};
    SlotRow buttons{*this, menu_names(&MenuEntry::button), Role::Button};
    SlotRow labels{*this, menu_names(&MenuEntry::label), Role::LabelledButton};
};

// Lists the elements the code relies on for a screen, taken from the same slot declarations that
// enter_screen() resolves, so the two cannot drift apart. The slot sets are temporaries and need
// no stage. An unknown label yields only the entries common to all screens.
Reached AppRoot::reached(const std::string& label) {
    Reached out;
    if (label == kTitleScreen)
        out = TitleSlots().declared();
    else if (label == kMenuScreen)
        out = MenuSlots().declared();
    else if (const ScreenRow* row = find_row(label))
        out = ExerciseChrome().declared(row);
    // These are built apart from any one screen's layout, so they are added whatever the label is.
    // The palette is marked as never shown because only its fills are read.
    out.built.insert(out.built.end(), {{kPanel, {}, {}, Shown::AsBuilt, false, {kPanelButton}},
                                       {kShapeColours, {}, {}, Shown::Never},
                                       {AdPlaceholders::kBanner, {}, {}, Shown::AsBuilt},
                                       {AdPlaceholders::kFullscreen, {}, {}, Shown::AsBuilt, true}});
    return out;
}

// Sets the tint on the element's own picture only; an element without one is left as it is, and
// children are not visited.
void ColourTransform::apply(Element& e) const {
    if (!e.picture) return;
    e.picture->tint = colour;
}

// Reads the palette here, so a malformed one throws at construction and not in the middle of an
// exercise. The factory is handed this object after all members are initialised but before any
// screen is entered, so slots are still unresolved then. An empty factory, or one that returns
// null for a row, leaves that row without an exercise.
AppRoot::AppRoot(const Art& art, Stage& stage, Services services, AdSettings ads, ExerciseFactory factory)
    : art_(art),
      stage_(stage),
      sv_(services),
      ad_ids_(std::move(ads)),
      shape_colours_(shape_colours(art)),
      title_(std::make_unique<TitleSlots>()),
      menu_(std::make_unique<MenuSlots>()) {
    // One instance per exercise screen; the shell calls it from the screen's set-up.
    for (auto& row : screen_rows())
        if (factory)
            if (auto ex = factory(row, *this)) exercises_[row.instance] = std::move(ex);
}

// Defined here because the slot sets held by title_ and menu_ are complete types only in this
// file, and unique_ptr needs the complete type to delete them.
AppRoot::~AppRoot() = default;

// Null where the factory made nothing for the instance; callers test for it and the screen then
// runs without questions.
Exercise* AppRoot::exercise(const std::string& instance) {
    auto it = exercises_.find(instance);
    return it == exercises_.end() ? nullptr : it->second.get();
}

void AppRoot::launch() { enter_screen(kTitleScreen); }

void AppRoot::enter_screen(const std::string& label) {
    sv_.sched.begin_screen_entry();
    stage_.set_screen(art_.build_screen(label));
    current_ = label;
    // Null on the title and the menu, which have no exercise row.
    row_ = find_row(label);
    trace("enter " + label);
    const Element& screen = stage_.screen_layer();
    const std::string where = art_.layout_file(label) + ": screen " + label;
    if (label == kTitleScreen) {
        title_->resolve(screen, art_, nullptr, where);
        startup();
    } else if (label == kMenuScreen) {
        menu_->resolve(screen, art_, nullptr, where);
        menu_setup();
    } else if (row_) {
        chrome_.resolve(screen, art_, row_, where);
        // The exercise's own slots must point into the new screen before exercise_setup() ends by
        // calling generate().
        if (Exercise* ex = exercise(row_->instance))
            if (Slots* reached = ex->slots()) reached->resolve(screen, art_, row_, where);
        exercise_setup(*row_);
    } else {
        throw std::logic_error("no set-up for screen " + label);
    }
}

// Searches the screen layer only, so the network panel and other top-layer elements are not found.
// Null if absent; placed() throws instead.
Element* AppRoot::find_placed(const std::string& name) { return stage_.screen_layer().find(name); }

Element& AppRoot::placed(const std::string& name) {
    if (auto* e = find_placed(name)) return *e;
    throw ArtError(art().layout_file(current_) + ": screen " + current_ + " has no element '" + name + "'");
}

// Does nothing when the element is gone or is not on the root, so an exit handler may call it
// whether or not the element was ever put there.
void AppRoot::remove_from_root(const Handle& h) {
    if (Element* e = h.get(); e && stage_.on_root(e)) stage_.remove_from_root(e);
}

void AppRoot::stop_all_sounds() { sv_.app.stop_all_sounds(); }

void AppRoot::quit() {
    // Raised before the host is called, so that anything the host runs during quit() already sees
    // it.
    quit_requested_ = true;
    sv_.app.quit();
}

// ---- start-up and title -------------------------------------------------------------

void AppRoot::startup() {
    myFont = "Font1";
    inputFormat = TextFormat{};
    inputFormat.colour = art_.text_colour();
    inputFormat.font = myFont;
    inputFormat.size = 20;
    inputFormat.align = Align::Left;
    // unshown_ owns the field while it is off the stage; pagetext is only a handle to it. The
    // holder and the pictures below are kept the same way.
    unshown_.push_back(make_text_field("pagetext", inputFormat));
    pagetext = unshown_.back()->handle();

    if (sv_.ads.supported()) {
        sv_.ads.start(ad_ids_.app_id);
        sv_.ads.set_child_directed(true);
    }
    networkbutton = Handle();
    // Must be set before the labels below and offer_goodbye(), which choose their language by it.
    taal = 1;
    title_->grade->set_label_text(Bilingual{"Graad 4", "Grade 4"}.in(taal));
    title_->subject->set_label_text(Bilingual{"Wiskunde", "Mathematics"}.in(taal));

    unshown_.push_back(std::make_unique<Element>("holder", "holder"));
    holder = unshown_.back()->handle();
    unshown_.push_back(std::make_unique<Element>("tempmc", "picture"));
    tempmc = unshown_.back()->handle();
    numbers1.clear();
    nommers.clear();
    ssnumber.clear();
    stnumber.clear();
    sanumber.clear();
    carry.clear();
    temptext1.clear();
    // A copy, so that changes to this list leave the palette read from the art as it was.
    colorshapes = shape_colours_;
    colorTrans = ColourTransform{};
    unshown_.push_back(std::make_unique<Element>("pnumber3", "picture"));
    pnumber3 = unshown_.back()->handle();
    klokLangHand.clear();
    klokKortHand.clear();
    klokLangHandRot.clear();
    klokKortHandRot.clear();

    title_->next->add_listener("hoofvolgende_MouseClickHandler", [this](Element&) {
        stop_all_sounds();
        enter_screen(kMenuScreen);
    });
    offer_goodbye(*title_);
}

void AppRoot::offer_goodbye(GoodbyeSlots& at) {
    at.label->set_label_text(Bilingual{"Totsiens", "Goodbye"}.in(taal));
    // Button and label are separate elements, and a press on either has to end the app.
    for (const Slot* s : {&at.button, &at.label})
        (*s)->add_listener("hooftotsiens_MouseClickHandler_2", [this](Element&) { goodbye(); });
}

void AppRoot::goodbye() {
    stop_all_sounds();
    quit();
}

// ---- menu ----------------------------------------------------------------------------

void AppRoot::section_handler(Section s) {
    stop_all_sounds();
    enter_screen(section_info(s).first_screen);
}

void AppRoot::menu_setup() {
    sv_.ads.remove_banner();
    menu_->instructions->set_label_text(
        (Bilingual{"Maak asseblief U keuse van onderafdelings? ", "Please choose a Subdivision "} + "\n" +
         Bilingual{"Kies Toets as U alles in een wil oefen.", "Choose Test if you want to practice all in one."} +
         "\n" + Bilingual{"Totsiens om te eindig", "Goodbye to Exit"})
            .in(taal));
    offer_goodbye(*menu_);
    for (std::size_t k = 0; k < std::size(kMenu); ++k) {
        const Section s = kMenu[k].section;
        // Captures the section by value: the listener is called long after this loop's variables
        // are gone.
        auto fn = [this, s](Element&) { section_handler(s); };
        menu_->labels[k].set_label_text(kMenu[k].text.in(taal));
        menu_->buttons[k].add_listener(kMenu[k].handler, fn);
        menu_->labels[k].add_listener(kMenu[k].handler, fn);
    }
    // Comes last, once the menu is usable. It runs at each entry to the menu, so a connection lost
    // earlier is noticed here even without a change notice.
    initConnectionOn();
}

// ---- exercise screens ----------------------------------------------------------------

void AppRoot::exercise_setup(const ScreenRow& row) {
    switch (row.banner) {
        case Banner::Shown: sv_.ads.show_banner_bottom_centre(); break;
        case Banner::Removed: sv_.ads.remove_banner(); break;
        case Banner::Unchanged: break;
    }
    chrome_.correct->alpha = 0;
    chrome_.incorrect->alpha = 0;
    // The question number counts from 1 and the answers from 0, so a fresh screen shows 0 answered
    // out of maxnumbers.
    number = 1;
    answered = 0;
    maxnumbers = section_info(row.section).questions;
    const auto& p = row.params;
    // A parameter the row leaves out keeps the value of the screen before: after a row that sets
    // widthx to 40, one without it still works with 40.
    if (p.maxinteger) maxinteger = *p.maxinteger;
    if (p.startx) startx = *p.startx;
    if (p.starty) starty = *p.starty;
    if (p.widthx) widthx = *p.widthx;
    if (p.divx) divx = *p.divx;
    chrome_.counter_text->set_label_text(std::to_string(answered));
    chrome_.counter_out->set_label_text(std::to_string(maxnumbers));

    switch (row.extra) {
        case Extra::Level1Sheet:
        case Extra::Level2Sheet: {
            for (auto* l : {&langl1, &langl2, &langl3, &langl4, &langl5, &langl6}) l->clear();
            const bool mult = row.extra == Extra::Level1Sheet;
            // The langs lists are cleared for the multiplication sheet only; the division sheet
            // leaves them as they were.
            if (mult)
                for (auto* l : {&langs1, &langs2, &langs3, &langs4}) l->clear();
            Element& tx = *chrome_.pane;
            tx.set_scroll_content(
                art_.build_symbol(mult ? kMultiplicationSheet : kDivisionSheet, mult ? "level1" : "level2"));
            (mult ? level1 : level2) = tx.scroll->content->handle();
            tx.scroll->scroll_y = 0;
            break;
        }
        case Extra::ClockHands: {
            klokLangHand = chrome_.minute_hands.handles();
            klokKortHand = chrome_.hour_hands.handles();
            klokLangHandRot.resize(klokLangHand.size());
            klokKortHandRot.resize(klokKortHand.size());
            // The screen has just been built, so these are the angles the layout gives the hands.
            // Entry k belongs to hand k, which is why the lists are resized to match first.
            for (std::size_t k = 0; k < klokLangHand.size(); ++k) klokLangHandRot[k] = klokLangHand[k]->rotation;
            for (std::size_t k = 0; k < klokKortHand.size(); ++k) klokKortHandRot[k] = klokKortHand[k]->rotation;
            break;
        }
        case Extra::None: break;
    }
    register_exit(row);
    register_help(row);
    // Runs last because an exercise may use anything prepared above: counters, parameters, sheets
    // and hand angles.
    if (Exercise* ex = exercise(row.instance)) ex->generate();
}

void AppRoot::register_exit(const ScreenRow& row) {
    const ExitKind kind = row.exit;
    chrome_.exit->add_listener(exit_handler_name(kind), [this, kind](Element&) {
        // Undoes what this kind of exercise leaves behind before the menu replaces the screen;
        // kind is captured by value, so the listener does not depend on the row.
        switch (kind) {
            case ExitKind::QuestionField: remove_from_root(pagetext); break;
            case ExitKind::PictureHolder: remove_from_root(holder); break;
            case ExitKind::WorkSheet:
                if (chrome_.pane->scroll) chrome_.pane->scroll->drag_enabled = false;
                break;
            case ExitKind::Plain: break;
        }
        stop_all_sounds();
        enter_screen(kMenuScreen);
    });
}

void AppRoot::register_help(const ScreenRow& row) {
    const HelpKind kind = row.help;
    const char* name = help_handler_name(kind);
    // No handler name means the screen offers no help, so nothing is attached to the button.
    if (!name) return;
    // The hint is read when the button is pressed, not when the listener is added, so it is the
    // one for the question then showing.
    chrome_.help->add_listener(name, [this, kind](Element&) {
        switch (kind) {
            case HelpKind::QuestionField:
                if (auto* pt = pagetext.get(); pt && pt->text) {
                    pt->text->text = leidraadstring;
                    // The marked digit belonged to the question; a selection past the
                    // hint's end would point at nothing.
                    pt->text->sel_begin = pt->text->sel_end = 0;
                }
                break;
            case HelpKind::Panel: chrome_.panel->set_label_text(leidraadstring); break;
            case HelpKind::MessageLine: chrome_.line->set_label_text(leidraadstring); break;
            case HelpKind::None: break;
        }
    });
}

// Moves to the screen that follows the current one. After the last there is none: a full-screen
// advertisement is requested and the menu comes back.
void AppRoot::FinishScreen() {
    if (auto next = next_screen(current_)) {
        enter_screen(*next);
        return;
    }
    sv_.ads.load_fullscreen(ad_ids_.fullscreen_id, true);
    enter_screen(kMenuScreen);
}

// ---- network gate --------------------------------------------------------------------

bool AppRoot::isConnectionOn() {
    auto list = sv_.net.list();
    // An unreadable list counts as no connection, which brings up the panel.
    if (!list) return false;
    auto lower = [](std::string s) {
        // The cast matters: tolower is undefined for a negative char, which a non-ASCII byte in a
        // name can be.
        for (auto& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    for (auto& ni : *list) {
        if (!ni.active) continue;
        const auto n = lower(ni.name);
        // Whole names are compared after lowering, not prefixes: an active interface named WiFi
        // passes, while one named wifi0 does not unless its display name matches.
        if (n == "wifi" || n == "mobile" || lower(ni.display_name) == "local area connection") return true;
    }
    return false;
}

void AppRoot::show_panel() {
    // Repeated notices of a lost connection must not stack panels; the handle tells that one is
    // already up.
    if (networkbutton) return;
    auto panel = art_.build_symbol(kPanel, kPanel);
    Element& added = stage_.add_topmost(std::move(panel));
    networkbutton = added.handle();
    art_.part(added, kPanelButton).add_listener("tosiensbutton_MouseClickHandler_34", [this](Element&) { goodbye(); });
}

void AppRoot::initConnectionOn() {
    // The menu is entered many times, but the listener is registered once and stays in force on
    // later screens.
    if (!network_listener_) {
        network_listener_ = true;
        sv_.net.set_change_listener([this] { onNetworkChange(); });
    }
    if (!isConnectionOn()) show_panel();
}

void AppRoot::onNetworkChange() {
    if (isConnectionOn()) {
        // The handle may be empty, as when the connection was there all along; it is reset either
        // way, so that show_panel() can build a new panel next time.
        if (Element* p = networkbutton.get()) stage_.remove_from_root(p);
        networkbutton = Handle();
    } else {
        show_panel();
    }
}

}  // namespace tapsums
