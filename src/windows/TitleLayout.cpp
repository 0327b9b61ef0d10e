/*
 * Describes the title window as plain data: a background picture, a transparent label and the
 * button that starts the game. The list runs back to front, so the picture has to come first for
 * the others to lie over it.
 */
#include "Layouts.h"

namespace quindora {

using namespace Qt::StringLiterals;
using forms::ControlKind;

forms::FormLayout titleLayout()
{
    // Fifteen of these units make a pixel: 6000 against 5985 is one column, 4500 against 4470 two
    // rows.
    forms::FormLayout title{.name = u"Form4"_s, .caption = GameTitle, .width = 5985, .height = 4470,
                            .backColor = u"&H00FFFFFF&"_s};
    // The background picture is one pixel column and two rows larger than the window.
    title.controls = {
        {.kind = ControlKind::Image, .name = u"Image1"_s, .left = 0, .top = 0, .width = 6000, .height = 4500,
         .picture = u"title.jpg"_s, .accessibleName = u"Dois dados brancos sobre fundo azul-acinzentado"_s},
        {.kind = ControlKind::Label, .name = u"Label1"_s, .left = 240, .top = 480, .width = 4695, .height = 495,
         .caption = u"Jogo \"Quindora\""_s, .font = forms::Font{u"Comic Sans MS"_s, 18, true, false, true},
         .foreColor = u"&H0000FFFF&"_s, .transparent = true},
        {.kind = ControlKind::CommandButton, .name = u"Command1"_s, .left = 360, .top = 3000, .width = 1455,
         .height = 1095, .caption = u"Jogar"_s, .picture = u"jogar.gif"_s,
         .font = forms::Font{u"Comic Sans MS"_s, 12, true, true}, .graphical = true},
    };
    title.tabOrder = {u"Command1"_s};
    return title;
}

} // namespace quindora
