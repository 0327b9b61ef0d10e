#pragma once

#include "app/Layout.h"

// Pieces that the window layouts share: their colours, faces and the usual controls.
namespace quindora::layout {

using namespace Qt::StringLiterals;

inline const QString MenuText = u"&H80000007&"_s;      // system colour 7: black in the standard scheme
inline const QString HighlightText = u"&H8000000E&"_s; // system colour 14: white
inline const QString ButtonText = u"&H80000012&"_s;    // system colour 18: black
inline const QString Red = u"&H000000FF&"_s;
inline const QString Green = u"&H0000C000&"_s;
inline const QString Yellow = u"&H0000FFFF&"_s;
inline const QString Blue = u"&H00FF0000&"_s;
inline const QString White = u"&H00FFFFFF&"_s;

inline forms::Font comic(double points, bool underline = false)
{
    return {u"Comic Sans MS"_s, points, false, false, underline};
}

// The yellow player names beside the boxes.
inline const forms::Font NameFont{u"Times New Roman"_s, 12, true};

// Place and size in twips.
struct Box
{
    int left, top, width, height;
};

inline forms::Control label(const QString &name, const QString &caption, Box box, const QString &foreColor,
                            const QString &backColor, const forms::Font &font,
                            forms::Alignment alignment = forms::Alignment::Centre)
{
    return {.kind = forms::ControlKind::Label, .name = name, .left = box.left, .top = box.top,
            .width = box.width, .height = box.height, .caption = caption, .font = font, .foreColor = foreColor,
            .backColor = backColor, .alignment = alignment};
}

// A read-only box, named for screen readers by the captions of the labels that stand for it.
inline forms::Control textBox(const QString &name, Box box, const QString &text, const QStringList &labels)
{
    return {.kind = forms::ControlKind::TextBox, .name = name, .left = box.left, .top = box.top,
            .width = box.width, .height = box.height, .caption = text, .labelledBy = labels};
}

// A graphical button that shows only its picture, named for screen readers.
inline forms::Control pictureButton(const QString &name, Box box, const QString &picture,
                                    const QString &accessibleName)
{
    return {.kind = forms::ControlKind::CommandButton, .name = name, .left = box.left, .top = box.top,
            .width = box.width, .height = box.height, .picture = picture, .graphical = true,
            .accessibleName = accessibleName};
}

// The picture of two glassy dice that the board and the statistics window share.
inline forms::Control decoration(const QString &name, Box box)
{
    return {.kind = forms::ControlKind::Image, .name = name, .left = box.left, .top = box.top, .width = box.width,
            .height = box.height, .picture = u"unlucky.jpg"_s,
            .accessibleName = u"Dois dados de vidro escuro a brilhar e a palavra Unlucky"_s};
}

} // namespace quindora::layout
