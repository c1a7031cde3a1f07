/*
 * Runs the app on a virtual host and drives it by element name, pressing each element at its
 * centre through the stage. tap_refusal explains beforehand why such a press would not arrive; tap
 * does not consult it.
 */
#include "shell/virtual_app.h"

namespace tapsums {

// Children are searched last to first and before the element itself, so the topmost match wins and
// a child wins over a parent of the same name.
Element* find_topmost(Element& e, const std::string& name) {
    const auto& kids = e.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (auto* f = find_topmost(**it, name)) return f;
    if (e.scroll && e.scroll->content)
        if (auto* f = find_topmost(*e.scroll->content, name)) return f;
    return e.name == name ? &e : nullptr;
}

VirtualHost::VirtualHost(std::uint64_t seed) : rnd(seed), platform(sched) { platform.set_connected(true); }

// App receives objects that VirtualHost constructs, so VirtualHost has to be built first.
VirtualApp::VirtualApp(const Art& a, ExerciseFactory factory, std::uint64_t seed, AdSettings ids)
    : VirtualHost(seed),
      App(a, HostServices{sched, rnd, platform, platform, platform.ads, platform}, std::move(ids), std::move(factory)),
      art(a) {}

void VirtualApp::launch() { root.launch(); }

Element* VirtualApp::find(const std::string& name) { return find_topmost(stage.root(), name); }

std::string VirtualApp::tap_refusal(const std::string& name) {
    Element* e = find(name);
    if (!e) return "no element named '" + name + "' is shown";
    if (!(e->effective_alpha() > 0)) return "'" + name + "' is not shown (alpha 0)";
    float x, y;
    e->stage_origin(x, y);
    // A press at its centre must reach the element itself, a part of it, or what holds it
    // (a tile whose text was named).
    const Stage::Reach r = stage.reach(x + e->w / 2, y + e->h / 2);
    // An element lying inside the cover is not refused, since the cover does not hide its own
    // contents.
    if (r.cover && !within(e, r.cover)) return "'" + name + "' is behind '" + r.cover->name + "'";
    if (r.target && !within(r.target, e) && !within(e, r.target))
        return "'" + name + "' is covered by '" + r.target->name + "' at its centre";
    return "";
}

// True means only that the element was found; once a quit is requested, tap_at drops the press.
bool VirtualApp::tap(const std::string& name) {
    Element* e = find(name);
    if (!e) return false;
    float x, y;
    e->stage_origin(x, y);
    tap_at(x + e->w / 2, y + e->h / 2);
    return true;
}

void VirtualApp::tap_at(float x, float y) {
    if (root.quit_requested()) return;
    stage.tap_at(x, y);
}

void VirtualApp::set_network(bool on, bool notify) {
    // Set before notifying, so that a listener asking for the state gets the new one.
    platform.set_connected(on);
    if (notify) platform.notify_change();
}

}  // namespace tapsums
