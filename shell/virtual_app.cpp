/*
 * Drives the app by element name or by stage point. Names are looked up in the live stage tree by
 * one shared search, so find, tap_refusal and tap agree on which element is meant. A named tap
 * becomes a point at the element's centre and goes through the stage's press and release, so hit
 * testing decides who receives it.
 */
#include "shell/virtual_app.h"

namespace tapsums {

// Children go last to first, because later ones are drawn above, then the pane's content, then e
// itself, so a descendant wins over an ancestor of the same name. Alpha is not looked at.
Element* find_topmost(Element& e, const std::string& name) {
    const auto& kids = e.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (auto* f = find_topmost(**it, name)) return f;
    if (e.scroll && e.scroll->content)
        if (auto* f = find_topmost(*e.scroll->content, name)) return f;
    return e.name == name ? &e : nullptr;
}

VirtualApp::VirtualApp(const Art& a, ExerciseFactory factory, std::uint64_t seed, AdSettings ids)
    : art(a), rnd(seed), platform(sched) {
    platform.set_connected(true);
    root = std::make_unique<AppRoot>(art, stage, Services{sched, rnd, platform, platform, platform.ads, platform},
                                     std::move(ids), std::move(factory));
    placeholders = std::make_unique<AdPlaceholders>(stage, art, platform.ads);
}

void VirtualApp::launch() { root->launch(); }

Element* VirtualApp::find(const std::string& name) { return find_topmost(stage.root(), name); }

namespace {

bool within(const Element* e, const Element* outer) {
    for (; e; e = e->parent())
        if (e == outer) return true;
    return false;
}

}  // namespace

std::string VirtualApp::tap_refusal(const std::string& name) {
    Element* e = find(name);
    if (!e) return "no element named '" + name + "' is shown";
    if (!(e->effective_alpha() > 0)) return "'" + name + "' is not shown (alpha 0)";
    if (const Element* top = stage.topmost(); top && top->alpha > 0 && !within(e, top))
        return "'" + name + "' is behind '" + top->name + "'";
    float x, y;
    e->stage_origin(x, y);
    // What a tap at its centre reaches must be the element itself, a part of it, or
    // what holds it (a tile whose text was named).
    const Element* hit = stage.hit_test(x + e->w / 2, y + e->h / 2);
    // No hit at all is no refusal: nothing that listens lies over the centre.
    if (hit && !within(hit, e) && !within(e, hit))
        return "'" + name + "' is covered by '" + hit->name + "' at its centre";
    return "";
}

bool VirtualApp::tap(const std::string& name) {
    Element* e = find(name);
    if (!e) return false;
    float x, y;
    e->stage_origin(x, y);
    tap_at(x + e->w / 2, y + e->h / 2);
    return true;
}

void VirtualApp::tap_at(float x, float y) {
    // Once the app has asked to quit, taps are dropped, though tap still returns true.
    if (root->quit_requested()) return;
    stage.tap_at(x, y);
}

void VirtualApp::set_network(bool on, bool notify) {
    platform.set_connected(on);
    if (notify) platform.notify_change();
}

}  // namespace tapsums
