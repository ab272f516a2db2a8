// How a screen's colours are drawn: the designed look, or the high-contrast
// look that keeps the layout and draws every text clearly on what lies
// behind it. The front end asks here for every colour it paints, and the
// contrast of every text on its ground is measured here too.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/screen.h"

namespace duo {

enum class Look { standard, high_contrast };

// WCAG 2: the relative luminance of a colour (0 black .. 1 white) and the
// contrast ratio of two colours (1 .. 21).
double relative_luminance(Rgb c);
double contrast_ratio(Rgb a, Rgb b);

// The contrast a text needs: 4.5:1, or 3:1 from 24 pixels up. Lines and
// pictures that carry meaning (frames, crosses, focus rings) need 3:1.
inline constexpr double text_contrast = 4.5;
inline constexpr double large_text_contrast = 3.0;
inline constexpr double large_text_pixels = 24.0;
inline constexpr double mark_contrast = 3.0;

// The colour drawn for a designed colour, by what it is: a text, the ground
// a text lies on (a label's back, a panel, a window), or a mark (a frame,
// a cross). The standard look draws the designed colour. The high-contrast
// look keeps each hue but makes texts and marks light (luminance 0.5 or
// more, black turning white) and grounds dark (0.03 or less), so that any
// text on any ground has at least 6.8:1.
Rgb text_colour(Look look, Rgb designed);
Rgb ground_colour(Look look, Rgb designed);
Rgb mark_colour(Look look, Rgb designed);

// What the program knows of a picture of its media: the colour a text
// placed on it lies on (panels, banners), the words drawn in it, and the
// colour of the lines that carry its meaning (a cross, a frame). The
// high-contrast look draws such a picture flat from these.
struct PictureLook {
    std::string_view image;
    std::optional<Rgb> ground;
    std::string_view words;  // drawn in `ink` on `ground`, in English: look it up with _()
    std::optional<Rgb> ink;
    int ink_width = 0;  // the width of its lines at the picture's designed size
};
const PictureLook* picture_look(std::string_view image);

// The colours of the toolkit's controls: buttons, text fields and lists,
// and a list's selected entry. The standard look is the toolkit's own.
struct ControlColours {
    Rgb text, ground, field_ground, selected_text, selected_ground, frame;
};
ControlColours control_colours(Look look);

// The ring drawn around the control that has the keyboard: a black line
// and a white line, each this wide, so that one of them has at least
// 4.5:1 against any colour around it.
inline constexpr int focus_ring_width = 2;
inline constexpr Rgb focus_ring_outer = black;
inline constexpr Rgb focus_ring_inner = white;

// One text (or meaningful mark) of a screen on what lies behind it, as the
// look draws them.
struct TextOnGround {
    std::string element;  // object name, with " (selected)" for a list's selected entry
    std::string text;     // what it says, or the picture's name for a mark
    Rgb fore, ground;
    double pixels = 0;  // the font size in pixels; 0 for a mark
    double ratio() const { return contrast_ratio(fore, ground); }
    double needed() const {
        if (pixels == 0) return mark_contrast;
        return pixels >= large_text_pixels ? large_text_contrast : text_contrast;
    }
};

// Every visible text and meaningful mark of a screen as `look` draws it:
// labels, text boxes, the toolkit's controls, frames and crosses. What lies
// behind is the topmost element drawn before it under its centre that has
// a ground of its own (a label's back, a filled shape or picture, a panel
// picture, a text box), or else the window. A caption's shadow twin is not
// counted: it is part of the caption it shades.
std::vector<TextOnGround> texts_on_grounds(Screen& screen, Look look);

}  // namespace duo
