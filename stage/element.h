// The display tree: named elements with owned children, optional text, picture and
// scroll content, and tap listeners keyed by handler name.
//
// Ownership: an element owns its children (and a scroll pane its content). Code keeps
// raw pointers only while the element is known to be on stage; anything that outlives a
// tap or a delay holds a `Handle`, which turns null once the element is destroyed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tapsums {

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    static Colour rgb(std::uint32_t v) {
        return {std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v), 255};
    }
    std::uint32_t rgb24() const { return (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b; }
    bool operator==(const Colour&) const = default;
};

enum class Align { Left, Center, Right };
// Which edge of the parent an element's x counts from: Right puts the element at
// parent.w + x, so it keeps its place at that edge whatever width the parent takes.
enum class Anchor { Left, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextFormat {
    std::string font = "Font1";
    int size = 20;
    // A wrapped text that takes more lines than its box holds at `size` is set at this
    // smaller size instead (0: none).
    int small_size = 0;
    Align align = Align::Left;
    VAlign valign = VAlign::Top;
    Colour colour;  // set by whatever makes the text: the art gives its texts their ink
    bool bold = false;
};

struct TextField {
    std::string text;
    TextFormat format;
    bool selectable = false;
    int sel_begin = 0, sel_end = 0;  // byte offsets, begin <= end
    bool auto_size = false;          // grows from the left edge to fit the text
    bool word_wrap = false;
    bool multiline = false;
};

struct Picture {
    std::string kind;                 // name of a picture in assets/pictures (without .svg)
    std::optional<Colour> tint;       // flat tint: every pixel takes this RGB, opacity kept
    float ox = 0, oy = 0;             // where the picture's top-left lies relative to the origin
};

struct Look {
    std::optional<Colour> fill;
    std::optional<Colour> border;
    float border_width = 0;
    float radius = 0;
    // Left out while its element is dimmed: a slot shows only where a value is in play.
    bool hide_dimmed = false;
};

class Element;
using Listener = std::function<void(Element& target)>;

class Element;

// Weak reference to an element; null once the element is gone.
class Handle {
public:
    Handle() = default;
    explicit Handle(Element* e);
    Element* get() const;
    explicit operator bool() const { return get() != nullptr; }
    Element* operator->() const { return get(); }
    bool operator==(const Handle& o) const { return get() == o.get(); }

private:
    std::weak_ptr<Element*> token_;
};

struct ScrollPane {
    std::unique_ptr<Element> content;
    float scroll_y = 0;
    bool drag_enabled = true;  // a drag measures the content afresh, so a new content needs no refresh
};

class Element {
public:
    Element(std::string name, std::string type);
    ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    std::string name, type;
    float x = 0, y = 0, w = 0, h = 0;
    float rotation = 0;  // degrees, about the origin
    float alpha = 1;
    Anchor anchor = Anchor::Left;
    // Drawn above everything on the stage but a topmost element, with the alpha of its own
    // ancestors only: a frame laid over a tile shows at full strength however the tile is dimmed.
    bool raised = false;
    // Keeps its full strength when what holds it is dimmed: a plate or an outline that shows
    // what is dimmed, while the dimming falls on the rest.
    bool solid = false;
    Look look;
    std::optional<TextField> text;
    std::optional<Picture> picture;
    std::optional<ScrollPane> scroll;

    Element* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Element>>& children() const { return children_; }

    // First direct child with that instance name, or null.
    Element* child(const std::string& n) const;
    // First descendant (depth first) with that instance name, or null.
    Element* find(const std::string& n) const;

    Element& add_child(std::unique_ptr<Element> e);           // on top
    Element& insert_child(std::size_t at, std::unique_ptr<Element> e);
    std::unique_ptr<Element> remove_child(Element* e);         // null if not a child
    std::size_t index_of(const Element* e) const;              // size() if absent
    void clear_children();
    // Hands over every child, in order, leaving this element with none.
    std::vector<std::unique_ptr<Element>> take_children();
    // Makes this element a scroll pane (if it is not one) showing `c`.
    void set_scroll_content(std::unique_ptr<Element> c);

    // Text of the text child `textnumber`, or of this element's own text field.
    std::string label_text() const;
    void set_label_text(const std::string& t);

    // Tap listeners, in the order they were added. Adding a name the element already has
    // adds nothing; removing by name detaches it.
    void add_listener(const std::string& handler, Listener fn);
    void remove_listener(const std::string& handler);
    bool has_listener(const std::string& handler) const;
    bool has_listeners() const { return !listeners_.empty(); }
    std::vector<std::string> listener_names() const;
    // Runs each listener present at the start, once, while it is still attached and the
    // element still exists.
    void dispatch_tap();

    // x within the parent, the anchor applied (what is drawn and hit; `x` is as written).
    float placed_x() const;
    // Position of this element's origin in stage coordinates (scroll offsets included).
    void stage_origin(float& sx, float& sy) const;
    float effective_alpha() const;

    Handle handle() { return Handle(this); }
    std::shared_ptr<Element*> token() const { return token_; }

private:
    Element* parent_ = nullptr;
    std::vector<std::unique_ptr<Element>> children_;
    std::vector<std::pair<std::string, Listener>> listeners_;
    std::shared_ptr<Element*> token_;
};

// Whether `e` is `outer` or one of its parts, however deep (a scroll pane's content counts
// as the pane's part).
bool within(const Element* e, const Element* outer);

std::unique_ptr<Element> make_text_field(const std::string& name, const TextFormat& f);

}  // namespace tapsums
