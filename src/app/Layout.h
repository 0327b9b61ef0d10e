#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace forms {

// How a window is described: a table of its controls, as the window designer left them.
// Places and sizes are in twips, font sizes in points, colours in "&H...&" notation.

struct Font
{
    QString face{};
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

enum class ControlKind { Label, TextBox, PictureBox, Image, CommandButton };

enum class Alignment { Left, Centre };

struct Control
{
    ControlKind kind = ControlKind::Label;
    QString name{};
    int left = 0, top = 0, width = 0, height = 0;
    QString caption{}; // a label's or button's caption, a text box's text
    QString picture{}; // the name of a built-in picture
    std::optional<Font> font{}; // none: the window's font
    QString foreColor{};        // empty: the platform's
    QString backColor{};        // empty: the platform's
    Alignment alignment = Alignment::Left;
    bool visible = true;
    bool transparent = false; // a label drawn without its box (BackStyle 0)
    bool graphical = false;   // a button that shows its picture (Style 1)
    bool autoSize = false;    // a picture box that takes its picture's size
    bool stretch = false;     // an image stretched to its box
    QString accessibleName{};   // what a screen reader says for a control that shows a picture
    QStringList labelledBy{};   // the labels that stand for a text box, read out as its name
};

// Controls are listed back to front. As in the designer, labels and images always lie
// behind the other controls of their window.
struct FormLayout
{
    QString name{};
    QString caption{};
    int width = 0, height = 0; // the client area
    QString backColor{};
    Font font{QStringLiteral("MS Sans Serif"), 8.25};
    std::vector<Control> controls{};
    QStringList tabOrder{};
};

} // namespace forms
