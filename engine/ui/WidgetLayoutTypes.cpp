/*
 * Turns layout node descriptions into widgets. Each builder creates its widget, applies the fields
 * special to that type, and ends in finish, which adds the fields shared by all widgets. Alignment
 * and direction words are matched exactly, with the widget's current value as the fallback.
 * Registration connects the builders to their type names and gives the timeline one function for
 * changing pictures.
 */
#include "engine/ui/WidgetLayoutTypes.h"

#include <cmath>
#include <string>

#include "engine/layout/LayoutDesc.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"

namespace engine {

namespace {

// Fields every widget type reads; absent ones keep the type's own default.
void applyWidgetFields(Widget* w, const LayoutNodeDesc& d) {
    if (d.has("enabled")) w->setEnabled(d.boolean("enabled", true));
    if (d.has("touchEnabled")) w->setTouchEnabled(d.boolean("touchEnabled"));
    if (d.has("swallowTouches")) w->setSwallowTouches(d.boolean("swallowTouches", true));
    if (d.has("bright")) w->setBright(d.boolean("bright", true));
}

// Passes null through, so a builder with no fields of its own can hand over the result of create
// unchecked. The shared fields are applied last, after the type's own setup.
template <class T>
T* finish(T* w, const LayoutNodeDesc& d) {
    if (w) applyWidgetFields(w, d);
    return w;
}

// An absent or unknown word gives the fallback. The match is case-sensitive: "right" is taken,
// while "Right" or "middle" keeps what the label had.
TextHAlignment hAlignment(const std::string& s, TextHAlignment fallback) {
    if (s == "left") return TextHAlignment::Left;
    if (s == "center" || s == "centre") return TextHAlignment::Center;
    if (s == "right") return TextHAlignment::Right;
    return fallback;
}

TextVAlignment vAlignment(const std::string& s, TextVAlignment fallback) {
    if (s == "top") return TextVAlignment::Top;
    if (s == "center" || s == "centre") return TextVAlignment::Center;
    if (s == "bottom") return TextVAlignment::Bottom;
    return fallback;
}

void applyTextFields(Text* t, const LayoutNodeDesc& d) {
    if (auto c = d.color4("textColor")) t->setTextColor(*c);
    // The color switches the outline on; `outlineSize` alone has no effect. With a color and no
    // size, the outline is 1.
    if (auto c = d.color4("outlineColor")) t->enableOutline(*c, d.integer("outlineSize", 1));
    t->setTextHorizontalAlignment(hAlignment(d.string("hAlign"), t->getTextHorizontalAlignment()));
    t->setTextVerticalAlignment(vAlignment(d.string("vAlign"), t->getTextVerticalAlignment()));
}

// A plain widget starts with touch off, so it takes touches only if the layout sets `touchEnabled`
// to true.
Node* makeWidget(const LayoutNodeDesc& d) { return finish(Widget::create(), d); }

Node* makeButton(const LayoutNodeDesc& d) {
    Button* b = Button::create(d.image, d.string("pressedImage"), d.string("disabledImage"));
    if (!b) return nullptr;
    // Any one of the four fields is enough. A button with only `fontSize` gets that size and an
    // empty title text, while a button with none of them has no title setter called.
    const bool hasTitle = !d.text.empty() || !d.font.empty() || d.fontSize || d.has("titleColor");
    if (hasTitle) {
        if (!d.font.empty()) b->setTitleFontName(d.font);
        if (d.fontSize) b->setTitleFontSize(*d.fontSize);
        if (auto c = d.color4("titleColor")) b->setTitleColor(*c);
        b->setTitleText(d.text);
    }
    if (d.has("zoomScale")) b->setZoomScale(static_cast<float>(d.number("zoomScale")));
    if (d.has("pressedAction")) b->setPressedActionEnabled(d.boolean("pressedAction"));
    if (auto insets = d.insets("capInsets")) b->setCapInsets(*insets);
    return finish(b, d);
}

Node* makeText(const LayoutNodeDesc& d) {
    Text* t = Text::create(d.text, d.font, d.fontSize.value_or(Text::kDefaultFontSize));
    // The check has to come before applyTextFields, which uses the pointer without testing it.
    if (!t) return nullptr;
    applyTextFields(t, d);
    return finish(t, d);
}

Node* makeBitmapText(const LayoutNodeDesc& d) {
    // `font` stands in when `fontFile` is absent. Color, outline and size come from the font's
    // description, so applyTextFields is not used here: its `textColor` and `outlineColor` would
    // replace them.
    TextBMFont* t = TextBMFont::create(d.text, d.string("fontFile", d.font));
    if (!t) return nullptr;
    t->setTextHorizontalAlignment(hAlignment(d.string("hAlign"), t->getTextHorizontalAlignment()));
    t->setTextVerticalAlignment(vAlignment(d.string("vAlign"), t->getTextVerticalAlignment()));
    return finish(t, d);
}

// Text comes first: "A" gives 'A', and of a longer string only the first byte counts. If the
// string is empty the field is read as a character code, so 65 also gives 'A', while 300 does not
// fit a byte and gives '0'.
char firstChar(const LayoutNodeDesc& d) {
    std::string s = d.string("startChar");
    if (!s.empty()) return s[0];
    int code = d.integer("startChar", '0');
    return code >= 0 && code <= 255 ? static_cast<char>(code) : '0';
}

Node* makeAtlasText(const LayoutNodeDesc& d) {
    // `atlas` names the picture, with the node's general image as the fallback.
    return finish(TextAtlas::create(d.text, d.string("atlas", d.image), static_cast<float>(d.number("cellWidth")),
                                    static_cast<float>(d.number("cellHeight")), firstChar(d)),
                  d);
}

Node* makeLoadingBar(const LayoutNodeDesc& d) {
    LoadingBar* bar = LoadingBar::create(d.image, static_cast<float>(d.number("percent", 0)));
    if (!bar) return nullptr;
    // Only the exact word "right" changes the direction; anything else leaves the bar as it was
    // created.
    if (d.string("direction") == "right") bar->setDirection(LoadingBar::Direction::Right);
    return finish(bar, d);
}

Node* makeImageView(const LayoutNodeDesc& d) {
    ImageView* view = ImageView::create(d.image);
    if (!view) return nullptr;
    if (auto insets = d.insets("capInsets")) view->setCapInsets(*insets);
    return finish(view, d);
}

ScrollView::Direction scrollDirection(const std::string& s, ScrollView::Direction fallback) {
    if (s == "vertical") return ScrollView::Direction::Vertical;
    if (s == "horizontal") return ScrollView::Direction::Horizontal;
    if (s == "both") return ScrollView::Direction::Both;
    if (s == "none") return ScrollView::Direction::None;
    return fallback;
}

Node* makeScrollView(const LayoutNodeDesc& d) {
    ScrollView* v = ScrollView::create();
    if (!v) return nullptr;
    // The window's own size comes from "size" after this; the inner size is kept as asked and
    // fitted to the window then.
    if (auto s = d.size2("innerSize")) v->setInnerContainerSize(*s);
    // Passing the view's current direction as fallback means an absent or unknown word changes
    // nothing.
    v->setDirection(scrollDirection(d.string("direction"), v->getDirection()));
    if (d.has("scrollBarWidth")) v->setScrollBarWidth(static_cast<float>(d.number("scrollBarWidth")));
    if (d.has("scrollBarEnabled")) v->setScrollBarEnabled(d.boolean("scrollBarEnabled", true));
    if (d.has("bounce")) v->setBounceEnabled(d.boolean("bounce"));
    if (auto c = d.color4("backgroundColor")) v->setBackgroundColor(*c);
    return finish(v, d);
}

Node* makePanel(const LayoutNodeDesc& d) {
    Layout* panel = Layout::create();
    if (!panel) return nullptr;
    if (auto c = d.color4("backgroundColor")) panel->setBackgroundColor(*c);
    const std::string picture = d.string("backgroundImage");
    // `capInsets` is read only together with a background image. An image without insets gets a
    // default CapInsets.
    if (!picture.empty()) panel->setBackgroundImage(picture, d.insets("capInsets").value_or(CapInsets{}));
    return finish(panel, d);
}

// Returns false, leaving the node untouched, when it is none of these three kinds; a null node
// ends there too. On a button only the normal picture changes, so the pressed and disabled ones
// stay. Derived classes match as well, since dynamic_cast accepts them.
bool setWidgetPicture(Node* node, const std::string& frameName) {
    if (auto* image = dynamic_cast<ImageView*>(node)) {
        image->loadTexture(frameName);
        return true;
    }
    if (auto* button = dynamic_cast<Button*>(node)) {
        button->loadTextureNormal(frameName);
        return true;
    }
    if (auto* bar = dynamic_cast<LoadingBar*>(node)) {
        bar->loadTexture(frameName);
        return true;
    }
    return false;
}

}  // namespace

// The strings are the type names that layouts use, so renaming one here breaks the layouts that
// contain it. A new widget type needs a builder above and a line here, plus a branch in
// setWidgetPicture if timelines should change its picture.
void registerWidgetLayoutTypes() {
    LayoutReader::registerType("widget", makeWidget);
    LayoutReader::registerType("button", makeButton);
    LayoutReader::registerType("text", makeText);
    LayoutReader::registerType("bmfont_text", makeBitmapText);
    LayoutReader::registerType("atlas_text", makeAtlasText);
    LayoutReader::registerType("loading_bar", makeLoadingBar);
    LayoutReader::registerType("image_view", makeImageView);
    LayoutReader::registerType("scroll_view", makeScrollView);
    LayoutReader::registerType("panel", makePanel);
    Timeline::addFrameSetter(setWidgetPicture);
}

}  // namespace engine
