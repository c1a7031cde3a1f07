/*
 * Turns a tap on an answer tile into feedback and, after a right one, into the next question or
 * the end of the screen. AnswerCycle puts on_tap on the tiles of numbers1; a tap is resolved to a
 * tile by match, judged by right and shown by flash_correct or flash_incorrect, whose delayed
 * callbacks carry the flow on. The free functions work on the AppRoot alone, so guided sums can
 * use them without an AnswerCycle. The tiles, the counter and the two overlays are shared through
 * that root.
 */
#include "exercises/common/answer_cycle.h"

#include <cmath>

namespace tapsums {

// The overlay's position is relative to its parent, so the parent's stage origin is subtracted: a
// tile at stage x 300 under a parent at 50 gives the overlay x 250. Without a parent the stage
// position is used as it is.
void cover_tile(Element& overlay, const Element& tile) {
    float tx, ty, px = 0, py = 0;
    tile.stage_origin(tx, ty);
    if (Element* p = overlay.parent()) p->stage_origin(px, py);
    overlay.x = tx - px;
    overlay.y = ty - py;
    overlay.w = tile.w;
    overlay.h = tile.h;
    overlay.alpha = 1;
}

void hide_overlay(Element& overlay) {
    overlay.alpha = 0;
    overlay.x = 0;
    overlay.y = 0;
}

// The handler comes off before anything else, so a second tap during the delay cannot count the
// question twice. The overlay is hidden before then runs, which leaves the next question a clear
// board. Unlike at_once, then is called unchecked and must not be empty.
void flash_correct(AppRoot& root, Element& tapped, const std::string& handler, std::int64_t ms,
                   const std::function<void()>& at_once, std::function<void()> then) {
    detach(root, handler);
    if (at_once) at_once();
    cover_tile(root.placed("correct"), tapped);
    root.after(ms, [&root, then = std::move(then)] {
        hide_overlay(root.placed("correct"));
        then();
    });
}

void count_question(AppRoot& root, bool answers_count) {
    root.number += 1;
    if (answers_count) root.answered += 1;
}

void show_number(AppRoot& root) {
    root.art().part(root.placed("LCounter"), "counterText").set_label_text(std::to_string(root.number));
}

void attach(AppRoot& root, const std::string& handler, const std::function<void(Element&)>& fn) {
    for (auto& h : root.numbers1)
        if (Element* t = h.get()) t->add_listener(handler, fn);
}

void detach(AppRoot& root, const std::string& handler) {
    for (auto& h : root.numbers1)
        if (Element* t = h.get()) t->remove_listener(handler);
}

// The handler stays on the tiles, unlike after a right answer, so the question remains open for
// another try.
void flash_incorrect(AppRoot& root, const Element& tile, std::function<void()> when_hidden) {
    cover_tile(root.placed("incorrect"), tile);
    root.after(AnswerCycle::kWrongMs, [&root, when_hidden = std::move(when_hidden)] {
        hide_overlay(root.placed("incorrect"));
        if (when_hidden) when_hidden();
    });
}

AnswerCycle::AnswerCycle(AppRoot& root, CycleVariant v, std::string handler_name, std::function<void()> next)
    : root_(root), v_(v), name_(std::move(handler_name)), next_(std::move(next)) {}

void AnswerCycle::attach() {
    tapsums::attach(root_, name_, [this](Element& e) { on_tap(e); });
}

// Of several tiles with the same text the first one wins, even if a later one was tapped. position
// is left untouched when nothing matches.
Element* match_by_text(const std::vector<Handle>& tiles, const Element& tapped, int& position) {
    const std::string text = tapped.label_text();
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        Element* t = tiles[k].get();
        if (t && t->label_text() == text) {
            position = int(k);
            return t;
        }
    }
    return nullptr;
}

Element* AnswerCycle::match(Element& tapped, int& position) const {
    // These two variants compare the element itself, so tiles with equal texts stay distinct and
    // position is that of the tapped tile.
    const bool by_tile = v_ == CycleVariant::ShapeTile || v_ == CycleVariant::ClockTile;
    if (!by_tile) return match_by_text(root_.numbers1, tapped, position);
    for (std::size_t k = 0; k < root_.numbers1.size(); ++k) {
        if (root_.numbers1[k].get() == &tapped) {
            position = int(k);
            return &tapped;
        }
    }
    return nullptr;
}

bool AnswerCycle::right(const Element& matched, int position) const {
    switch (v_) {
        case CycleVariant::NumberAnswer:
            // The number is compared as text, so an answer of 7.0 matches the label "7". An unset
            // antwoord1 is never right.
            return root_.antwoord1 && shortest_decimal(*root_.antwoord1) == matched.label_text();
        // Positions count from 0, so an answer of 2 means the third tile; an unset antwoord1
        // equals no position.
        case CycleVariant::ShapeTile: return root_.antwoord1 == double(position);
        default: return answer_equals(root_.santwoord, matched.label_text());
    }
}

void AnswerCycle::on_tap(Element& tapped) {
    int position = -1;
    Element* matched = match(tapped, position);
    if (!matched) return;
    // The wrong-answer callback runs after a delay, when the tile may be gone, so it holds a
    // handle and checks it instead of keeping a reference.
    Handle tile = tapped.handle();
    if (right(*matched, position)) {
        flash_correct(
            root_, tapped, name_, kRightMs,
            [this, &tapped] {
                // Capturing tapped by reference works here because flash_correct runs this
                // callback before it returns.
                if (v_ == CycleVariant::ShapeTile) tapped.alpha = 0.25f;
            },
            [this] { right_delay_ended(); });
    } else {
        if (v_ == CycleVariant::ShapeTile) tapped.alpha = 0.25f;
        // The overlay goes on the matched tile, which for a match by text can be another one than
        // the tapped tile.
        flash_incorrect(root_, *matched, [this, tile] {
            if (v_ == CycleVariant::ShapeTile)
                if (Element* t = tile.get()) t->alpha = 1;
            if (v_ == CycleVariant::QuestionField) root_.stage().set_focus(root_.pagetext.get());
        });
    }
}

void AnswerCycle::clean_up() {
    switch (v_) {
        case CycleVariant::QuestionField: root_.remove_from_root(root_.pagetext); break;
        case CycleVariant::PictureHolder:
        case CycleVariant::ShapeTile: root_.remove_from_root(root_.holder); break;
        default: break;
    }
}

// With maxnumbers 10, the tenth value still asks a question and 11 finishes the screen without
// being shown on the counter. clean_up comes before next_, so it removes the old question's
// element and not one the generator has just set.
void AnswerCycle::right_delay_ended() {
    count_question(root_);
    if (root_.number <= root_.maxnumbers) {
        show_number(root_);
        clean_up();
        next_();
    } else {
        clean_up();
        root_.FinishScreen();
    }
}

void rest_tiles(AppRoot& root, std::int64_t ms, std::function<void()> then) {
    std::vector<std::pair<Handle, Look>> own;
    const Look resting = root.art().look(kRestingLook);
    for (auto& h : root.numbers1)
        if (Element* t = h.get()) {
            // The own look is saved before it is overwritten, and paired with its handle, so the
            // restore does not depend on what numbers1 holds by then.
            own.emplace_back(h, t->look);
            t->look = resting;
        }
    root.after(ms, [&root, own = std::move(own), then = std::move(then)] {
        for (auto& [h, look] : own)
            if (Element* t = h.get()) t->look = look;
        then();
    });
}

}  // namespace tapsums
