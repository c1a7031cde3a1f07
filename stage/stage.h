// The stage: 480 x 800 logical pixels. Its root holds the screen layer (the placed
// elements of the current screen) at the bottom and, above it, what code adds to the root
// itself. An element marked topmost (the network panel) stays above later additions and,
// while shown, takes every tap but those inside itself. Above the root stands the top
// layer, for what covers the whole app (the advertising stand-in's placeholders).
#pragma once

#include <memory>
#include <string>

#include "stage/element.h"

namespace tapsums {

constexpr float kStageWidth = 480;
constexpr float kStageHeight = 800;
constexpr float kMinTarget = 56;  // the smallest tap target, in stage pixels

class Stage {
public:
    Stage();

    Element& root() { return *root_; }
    const Element& root() const { return *root_; }
    Element& screen_layer() { return *layer_; }
    // Drawn above the root and hit before it. A press on a shown element there that has a
    // listener runs its listeners at once, and that press, its moves and its release go no
    // further; a press elsewhere goes to the root as usual.
    Element& top_layer() { return *top_; }
    const Element& top_layer() const { return *top_; }

    // Replaces the screen layer's content with `placed` (its children become the screen).
    void set_screen(std::unique_ptr<Element> placed);

    // Adds above everything shown now, but beneath a topmost element.
    Element& add_to_root(std::unique_ptr<Element> e);
    Element& add_topmost(std::unique_ptr<Element> e);
    // The element marked topmost, or null.
    Element* topmost() const { return topmost_.get(); }
    // Removes an element that code added to the root; returns false if it is not there.
    bool remove_from_root(Element* e);
    bool on_root(const Element* e) const;

    // Where a press at a stage point goes: the top layer's element that takes it, if any;
    // otherwise, while the topmost element is shown, what of it takes the press (it covers
    // all the rest); otherwise the root's hit_test. Presses, releases and the automation
    // driver's check of a tap all ask this one question.
    struct Reach {
        Element* target = nullptr;       // whose listeners a tap there runs; null: none
        const Element* cover = nullptr;  // what lies over the point and takes every press there
                                         // (the top layer's element or the shown topmost); null: none
        bool on_press = false;           // the top layer's: its listeners run on the press itself
    };
    Reach reach(float x, float y);
    // The element of the root that a tap at this stage point goes to, or null: the topmost
    // shown element with a listener that draws there (a group draws where its parts do);
    // failing that, the topmost whose target box holds the point, where the point lies on
    // no shown picture and no other listener's box but its own. A target is thus never
    // larger than what it draws over a picture or another target. While the topmost
    // element is shown, only it and what it holds are searched.
    Element* hit_test(float x, float y);
    // The topmost scroll pane under the point whose dragging is on, or null.
    Element* drag_pane_at(float x, float y);

    // A tap is a press and a release on the same element.
    void press(float x, float y);
    void release(float x, float y);
    void motion(float x, float y);
    void tap_at(float x, float y) {
        press(x, y);
        release(x, y);
    }

    Element* focus() const { return focus_.get(); }
    void set_focus(Element* e) { focus_ = Handle(e); }

private:
    // The tree searched for what a tap's margin may not reach over, with its parent's origin.
    struct Scope {
        const Element& e;
        float ox, oy;
    };
    // The topmost shown element under `e` (ox, oy: its parent's origin) with a listener that
    // takes a tap at the point: with no scope, where it draws; with one, within its target
    // box (contains_target) where nothing of `scope` that is not its own lies.
    Element* hit(Element& e, float ox, float oy, float px, float py, const Scope* scope);
    // The element of `scope` that a tap at the point goes to, or null.
    Element* hit_in(Element& scope, float px, float py);
    Element* pane(Element& e, float ox, float oy, float px, float py);

    std::unique_ptr<Element> root_;
    Element* layer_;
    std::unique_ptr<Element> top_;
    bool press_taken_ = false;  // the current press went to the top layer
    Handle topmost_;
    Handle pressed_;
    Handle dragging_;
    float drag_last_y_ = 0;
    Handle focus_;
};

bool contains(const Element& e, float ox, float oy, float px, float py);
// Like contains, but an element narrower or lower than kMinTarget answers in a kMinTarget
// box centred on it (hit testing keeps that room to where nothing else lies).
bool contains_target(const Element& e, float ox, float oy, float px, float py);

}  // namespace tapsums
