#include "shell/app_root.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "shell/ad_placeholders.h"

namespace tapsums {

namespace {

// Symbol types built at run time, and the child of the panel that code reaches.
constexpr const char* kPanel = "Networkbutton";
constexpr const char* kPanelButton = "exitbutton";
constexpr const char* kSheets[2] = {"Level1", "Level2"};  // long multiplication, long division
// The counter of every exercise screen and the clock with its hand positions.
constexpr const char* kCounter = "Counter";
constexpr const char* kCounterText = "counterText";
constexpr const char* kCounterOut = "counterOut";
constexpr const char* kClock = "Klok";
constexpr int kLongHands[] = {0, 3, 6, 9};
// The colours of the shapes in the shape patterns, in order: the fills of its children.
constexpr const char* kShapeColours = "ShapeColours";
constexpr std::size_t kShapeColourCount = 7;

}  // namespace

std::vector<Colour> AppRoot::shape_colours(const Art& art) {
    const auto palette = art.build_symbol(kShapeColours, kShapeColours);
    std::vector<Colour> out;
    for (const auto& c : palette->children())
        if (c->look.fill) out.push_back(*c->look.fill);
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
    const char* af;
    const char* en;
    const char* handler;
};

const MenuEntry kMenu[] = {
    {Section::Test, "keuseToets", "toetsboodskap", "Toets", "Test", "keuseToets_MouseClickHandler_3"},
    {Section::Relations, "verhoudinge", "verhoudingboodskap", "Verhoudings :\nGroter en Kleiner",
     "Relations :\nGreater and Smaller", "fl_MouseClickHandler_7"},
    {Section::AddSubtract, "optel", "optelboodskap", "Optel en Aftrek", "Add and Subtract",
     "optel_MouseClickHandler_8"},
    {Section::MultiplyDivide, "maal", "maalboodskap", "Maal en Deel", "Multiply and Divide",
     "fl_MouseClickHandler_9"},
    {Section::WordSums, "woordsomme", "woordsomboodskap", "WoordSomme", "WordSums", "fl_MouseClickHandler_10"},
};

// A decimal number as a child writes it: optional sign, digits, optional fraction.
std::optional<double> read_decimal(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return std::nullopt;
    std::size_t e = s.find_last_not_of(" \t\r\n") + 1;
    std::string t = s.substr(b, e - b);
    std::size_t k = 0;
    if (t[k] == '-' || t[k] == '+') ++k;
    std::size_t digits = 0;
    while (k < t.size() && std::isdigit(static_cast<unsigned char>(t[k]))) ++k, ++digits;
    if (k < t.size() && t[k] == '.') {
        ++k;
        while (k < t.size() && std::isdigit(static_cast<unsigned char>(t[k]))) ++k, ++digits;
    }
    if (k != t.size() || digits == 0) return std::nullopt;
    return std::strtod(t.c_str(), nullptr);
}

}  // namespace

void ColourTransform::apply(Element& e) const {
    if (!e.picture) return;
    e.picture->tint = colour;
}

bool answer_equals(const Answer& a, const std::string& tile_text) {
    if (auto* s = std::get_if<std::string>(&a)) return *s == tile_text;
    if (auto* d = std::get_if<double>(&a)) {
        auto v = read_decimal(tile_text);
        return v && *v == *d;
    }
    return false;
}

std::string shortest_decimal(double v) {
    if (v == 0) return "0";
    char buf[512];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

AppRoot::AppRoot(const Art& art, Stage& stage, Services services, AdSettings ads, ExerciseFactory factory)
    : art_(art), stage_(stage), sv_(services), ad_ids_(std::move(ads)), shape_colours_(shape_colours(art)) {
    // One instance per exercise screen; the shell calls it from the screen's set-up.
    for (auto& row : screen_rows())
        if (factory)
            if (auto ex = factory(row, *this)) exercises_[row.instance] = std::move(ex);
}

AppRoot::~AppRoot() = default;

Exercise* AppRoot::exercise(const std::string& instance) {
    auto it = exercises_.find(instance);
    return it == exercises_.end() ? nullptr : it->second.get();
}

void AppRoot::launch() { enter_screen("Hoof"); }

void AppRoot::enter_screen(const std::string& label) {
    sv_.sched.begin_screen_entry();
    stage_.set_screen(art_.build_screen(label));
    current_ = label;
    row_ = find_row(label);
    trace("enter " + label);
    if (label == "Hoof") {
        startup();
    } else if (label == "Keuse") {
        menu_setup();
    } else if (row_) {
        exercise_setup(*row_);
    } else {
        throw std::logic_error("no set-up for screen " + label);
    }
}

Element* AppRoot::find_placed(const std::string& name) { return stage_.screen_layer().find(name); }

Element& AppRoot::placed(const std::string& name) {
    if (auto* e = find_placed(name)) return *e;
    throw ArtError(art().layout_file(current_) + ": screen " + current_ + " has no element '" + name + "'");
}

void AppRoot::remove_from_root(const Handle& h) {
    if (Element* e = h.get(); e && stage_.on_root(e)) stage_.remove_from_root(e);
}

void AppRoot::stop_all_sounds() { sv_.app.stop_all_sounds(); }

void AppRoot::quit() {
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
    unshown_.push_back(make_text_field("pagetext", inputFormat));
    pagetext = unshown_.back()->handle();

    if (sv_.ads.supported()) {
        sv_.ads.start(ad_ids_.app_id);
        sv_.ads.set_child_directed(true);
    }
    networkbutton = Handle();
    taal = 1;
    placed("Main").set_label_text(pick(taal, "Graad 4", "Grade 4"));
    placed("Main2").set_label_text(pick(taal, "Wiskunde", "Mathematics"));
    placed("totsiens").set_label_text(pick(taal, "Totsiens", "Goodbye"));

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
    colorshapes = shape_colours_;
    colorTrans = ColourTransform{};
    unshown_.push_back(std::make_unique<Element>("pnumber3", "picture"));
    pnumber3 = unshown_.back()->handle();
    klokLangHand.clear();
    klokKortHand.clear();
    klokLangHandRot.clear();
    klokKortHandRot.clear();

    placed("hoofvolgende").add_listener("hoofvolgende_MouseClickHandler", [this](Element&) {
        stop_all_sounds();
        enter_screen("Keuse");
    });
    auto goodbye = [this](Element&) {
        stop_all_sounds();
        quit();
    };
    placed("hooftotsiens").add_listener("hooftotsiens_MouseClickHandler_2", goodbye);
    placed("totsiens").add_listener("hooftotsiens_MouseClickHandler_2", goodbye);
}

// ---- menu ----------------------------------------------------------------------------

void AppRoot::section_handler(Section s) {
    stop_all_sounds();
    enter_screen(section_info(s).first_screen);
}

void AppRoot::menu_setup() {
    sv_.ads.remove_banner();
    placed("boodskap").set_label_text(std::string(pick(taal, "Maak asseblief U keuse van onderafdelings? ",
                                                       "Please choose a Subdivision ")) +
                                      "\n" +
                                      pick(taal, "Kies Toets as U alles in een wil oefen.",
                                           "Choose Test if you want to practice all in one.") +
                                      "\n" + pick(taal, "Totsiens om te eindig", "Goodbye to Exit"));
    placed(kMenu[0].label).set_label_text(pick(taal, kMenu[0].af, kMenu[0].en));
    placed("totsiens").set_label_text(pick(taal, "Totsiens", "Goodbye"));
    for (std::size_t k = 1; k < std::size(kMenu); ++k)
        placed(kMenu[k].label).set_label_text(pick(taal, kMenu[k].af, kMenu[k].en));

    auto goodbye = [this](Element&) {
        stop_all_sounds();
        quit();
    };
    placed("hooftotsiens").add_listener("hooftotsiens_MouseClickHandler_2", goodbye);
    placed("totsiens").add_listener("hooftotsiens_MouseClickHandler_2", goodbye);
    for (auto& m : kMenu) {
        const Section s = m.section;
        auto fn = [this, s](Element&) { section_handler(s); };
        placed(m.button).add_listener(m.handler, fn);
        placed(m.label).add_listener(m.handler, fn);
    }
    initConnectionOn();
}

// ---- exercise screens ----------------------------------------------------------------

void AppRoot::exercise_setup(const ScreenRow& row) {
    switch (row.banner) {
        case Banner::Shown: sv_.ads.show_banner_bottom_centre(); break;
        case Banner::Removed: sv_.ads.remove_banner(); break;
        case Banner::Unchanged: break;
    }
    placed("correct").alpha = 0;
    placed("incorrect").alpha = 0;
    number = 1;
    answered = 0;
    maxnumbers = section_info(row.section).questions;
    const auto& p = row.params;
    if (p.maxinteger) maxinteger = *p.maxinteger;
    if (p.startx) startx = *p.startx;
    if (p.starty) starty = *p.starty;
    if (p.widthx) widthx = *p.widthx;
    if (p.divx) divx = *p.divx;
    Element& counter = placed("LCounter");
    art_.part(counter, kCounterText).set_label_text(std::to_string(answered));
    art_.part(counter, kCounterOut).set_label_text(std::to_string(maxnumbers));

    switch (row.extra) {
        case Extra::Level1Sheet:
        case Extra::Level2Sheet: {
            for (auto* l : {&langl1, &langl2, &langl3, &langl4, &langl5, &langl6}) l->clear();
            const bool mult = row.extra == Extra::Level1Sheet;
            if (mult)
                for (auto* l : {&langs1, &langs2, &langs3, &langs4}) l->clear();
            Element& tx = placed("tx");
            tx.set_scroll_content(art_.build_symbol(kSheets[mult ? 0 : 1], mult ? "level1" : "level2"));
            (mult ? level1 : level2) = tx.scroll->content->handle();
            tx.scroll->scroll_y = 0;
            break;
        }
        case Extra::ClockHands: {
            Element& klok = placed("klok");
            klokLangHand.clear();
            klokKortHand.clear();
            for (int q : kLongHands) klokLangHand.push_back(art_.part(klok, "lh" + std::to_string(q)).handle());
            for (int h = 0; h < 12; ++h) klokKortHand.push_back(art_.part(klok, "sh" + std::to_string(h)).handle());
            klokLangHandRot.resize(4);
            klokKortHandRot.resize(12);
            for (std::size_t k = 0; k < klokLangHand.size(); ++k) klokLangHandRot[k] = klokLangHand[k]->rotation;
            for (std::size_t k = 0; k < klokKortHand.size(); ++k) klokKortHandRot[k] = klokKortHand[k]->rotation;
            break;
        }
        case Extra::None: break;
    }
    register_exit(row);
    register_help(row);
    if (Exercise* ex = exercise(row.instance)) ex->generate();
}

void AppRoot::register_exit(const ScreenRow& row) {
    const ExitKind kind = row.exit;
    placed("exitButtonToets").add_listener(exit_handler_name(kind), [this, kind](Element&) {
        switch (kind) {
            case ExitKind::QuestionField: remove_from_root(pagetext); break;
            case ExitKind::PictureHolder: remove_from_root(holder); break;
            case ExitKind::WorkSheet:
                if (auto* tx = find_placed("tx"); tx && tx->scroll) tx->scroll->drag_enabled = false;
                break;
            case ExitKind::Plain: break;
        }
        stop_all_sounds();
        enter_screen("Keuse");
    });
}

void AppRoot::register_help(const ScreenRow& row) {
    const HelpKind kind = row.help;
    const char* name = help_handler_name(kind);
    if (!name) return;
    placed("helpmy").add_listener(name, [this, kind](Element&) {
        switch (kind) {
            case HelpKind::QuestionField:
                if (auto* pt = pagetext.get(); pt && pt->text) {
                    pt->text->text = leidraadstring;
                    // The marked digit belonged to the question; a selection past the
                    // hint's end would point at nothing.
                    pt->text->sel_begin = pt->text->sel_end = 0;
                }
                break;
            case HelpKind::Panel: placed("boodskap").set_label_text(leidraadstring); break;
            case HelpKind::MessageLine: placed("langboodskap").set_label_text(leidraadstring); break;
            case HelpKind::None: break;
        }
    });
}

void AppRoot::FinishScreen() {
    if (auto next = next_screen(current_)) {
        enter_screen(*next);
        return;
    }
    sv_.ads.load_fullscreen(ad_ids_.fullscreen_id, true);
    enter_screen("Keuse");
}

// ---- network gate --------------------------------------------------------------------

bool AppRoot::isConnectionOn() {
    auto list = sv_.net.list();
    if (!list) return false;
    auto lower = [](std::string s) {
        for (auto& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    for (auto& ni : *list) {
        if (!ni.active) continue;
        const auto n = lower(ni.name);
        if (n == "wifi" || n == "mobile" || lower(ni.display_name) == "local area connection") return true;
    }
    return false;
}

std::vector<BuiltType> AppRoot::shell_builds() {
    BuiltType klok{kClock, {}, {}};
    for (int q : kLongHands) klok.children.push_back("lh" + std::to_string(q));
    for (int h = 0; h < 12; ++h) klok.children.push_back("sh" + std::to_string(h));
    return {{kPanel, {kPanelButton}, {}},
            {kSheets[0], {}, {}},
            {kSheets[1], {}, {}},
            {kCounter, {}, {kCounterText, kCounterOut}},
            klok,
            {kShapeColours, {}, {}},
            {AdPlaceholders::kBanner, {}, {}},
            {AdPlaceholders::kFullscreen, {}, {}}};
}

PlacedNames AppRoot::placed_names() {
    PlacedNames n;
    n.buttons = {"hoofvolgende", "hooftotsiens", "totsiens", "exitButtonToets", "helpmy"};
    n.labels = {"Main", "Main2", "totsiens", "boodskap", "langboodskap"};
    for (auto& m : kMenu) {
        n.buttons.push_back(m.button);
        n.buttons.push_back(m.label);
        n.labels.push_back(m.label);
    }
    return n;
}

void AppRoot::show_panel() {
    if (networkbutton) return;
    auto panel = art_.build_symbol(kPanel, kPanel);
    Element& added = stage_.add_topmost(std::move(panel));
    networkbutton = added.handle();
    art_.part(added, kPanelButton).add_listener("tosiensbutton_MouseClickHandler_34", [this](Element&) {
        stop_all_sounds();
        quit();
    });
}

void AppRoot::initConnectionOn() {
    if (!network_listener_) {
        network_listener_ = true;
        sv_.net.set_change_listener([this] { onNetworkChange(); });
    }
    if (!isConnectionOn()) show_panel();
}

void AppRoot::onNetworkChange() {
    if (isConnectionOn()) {
        if (Element* p = networkbutton.get()) stage_.remove_from_root(p);
        networkbutton = Handle();
    } else {
        show_panel();
    }
}

}  // namespace tapsums
