#pragma once

namespace forms {

class Form;

// What a screen reader finds on a window: its widgets, as Qt describes them, and after them
// its light controls, which have no widget: labels as static text named by their caption,
// images and picture boxes as graphics named by what they show. A hidden one stays in the
// tree, marked invisible, as a hidden widget does.

// Makes Qt describe every window that way; called before the first window is made.
void describeFormsToScreenReaders();

// Tells a screen reader that a light control of the window has been shown or hidden.
void announceLight(Form &form, int light);

// Takes the window's light controls out of the tree, before the window and they go.
void forgetLights(Form &form);

} // namespace forms
