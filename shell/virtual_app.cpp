#include "shell/virtual_app.h"

#include "platform/pointer_router.h"

namespace tapsums {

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
}

void VirtualApp::launch() { root->launch(); }

Element* VirtualApp::find(const std::string& name) { return find_topmost(stage.root(), name); }

bool VirtualApp::tap(const std::string& name) {
    Element* e = find(name);
    if (!e) return false;
    float x, y;
    e->stage_origin(x, y);
    tap_at(x + e->w / 2, y + e->h / 2);
    return true;
}

void VirtualApp::tap_at(float x, float y) {
    if (root->quit_requested()) return;
    PointerRouter(stage, platform.ads).tap(x, y);
}

void VirtualApp::set_network(bool on, bool notify) {
    platform.set_connected(on);
    if (notify) platform.notify_change();
}

}  // namespace tapsums
