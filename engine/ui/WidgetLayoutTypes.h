#pragma once
// Makes the layout reader build widgets: registers the node types "widget", "button", "text",
// "bmfont_text", "atlas_text", "loading_bar", "image_view", "scroll_view" and "panel" with
// their fields (docs/widgets.md), and lets timeline picture tracks change the picture of image
// views, buttons and loading bars. Safe to call more than once; the reader builds plain nodes
// for these types until it has been called.
namespace engine {

void registerWidgetLayoutTypes();

}  // namespace engine
