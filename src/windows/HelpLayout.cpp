/*
 * Describes the help window as data: a heading, the rules of the game in a column beside a
 * photograph, the credits below and one button to go back. Two local builders give rules and
 * credits their common look, and helpLayout() puts the pieces together, with places in twips. The
 * rule texts repeat the die's 12 faces and the 100 points by hand, so a change to those constants
 * has to be made here as well.
 */
#include "LayoutParts.h"
#include "Layouts.h"

namespace quindora {

using namespace layout;
using forms::Alignment;

namespace {
const forms::Font RuleFont{u"MS Sans Serif"_s, 9.75};
const forms::Font CreditsFont = comic(12);

forms::Control rule(const QString &name, const QString &text, Box box)
{
    return label(name, text, box, HighlightText, MenuText, RuleFont, Alignment::Left);
}

// An empty `font` leaves the control with no font of its own, as the text boxes are.
forms::Control credit(const QString &name, const QString &text, Box box, const QString &foreColor,
                      const std::optional<forms::Font> &font)
{
    forms::Control credit = label(name, text, box, foreColor, ButtonText, {}, Alignment::Left);
    // label() sets a font in every case, even a default one, so it is overwritten here for an
    // empty `font` to count.
    credit.font = font;
    return credit;
}
} // namespace

forms::FormLayout helpLayout()
{
    forms::FormLayout help{.name = u"Form2"_s, .caption = GameTitle, .width = 9450, .height = 7740,
                           .backColor = MenuText};
    auto &c = help.controls;

    c.push_back(label(u"Label4"_s, u"Ajuda"_s, {3480, 120, 1215, 735}, Red, MenuText, comic(20.25, true),
                      Alignment::Left));
    // The rules stand 105 twips (7 pixels) apart: this one ends at 1080 + 735 = 1815 and the next
    // starts at 1920. A taller box means moving those below it.
    c.push_back(rule(u"Label1"_s,
                     u"Neste jogo, o Jogador A joga com um dodecadro (dado com 12 faces) e o jogador B com 2 dados "
                     "normais."_s,
                     {240, 1080, 4335, 735}));
    c.push_back(rule(u"Label11"_s, u"Cada jogada consiste no lançamento dos três dados."_s, {240, 1920, 4335, 495}));
    c.push_back(rule(u"Label12"_s, u"Somam-se os pontos que cada jogador obtém com o(s) seu(s) dado(s)."_s,
                     {240, 2520, 4335, 495}));
    c.push_back(rule(u"Label2"_s, u"Ganha quem primeiro chegar aos 100 pontos."_s, {240, 3120, 4335, 255}));
    c.push_back(rule(u"Label13"_s,
                     u"Se por acaso, os  dois jogadores chegarem aos 100 pontos na mesma jogada, ganha quem tiver o "
                     "total maior."_s,
                     {240, 3480, 4335, 735}));
    c.push_back(rule(u"Label14"_s, u"Se esse total for igual para os dois, há empate."_s, {240, 4320, 4335, 255}));

    // Starts level with the first rule and ends level with the last, at 1080 + 3495 = 4320 + 255 =
    // 4575.
    c.push_back({.kind = forms::ControlKind::Image, .name = u"Image1"_s, .left = 4680, .top = 1080, .width = 4620,
                 .height = 3495, .picture = u"dice-photo.jpg"_s, .stretch = true,
                 .accessibleName = u"Fotografia de dois dados vermelhos transparentes sobre fundo verde"_s});

    c.push_back(credit(u"Label5"_s, u"Trabalho realizado por:"_s, {240, 6240, 2775, 375}, Blue, CreditsFont));
    // Each value sits 120 twips (8 pixels) lower than the heading to its left.
    c.push_back(credit(u"Label6"_s, u"A equipa do Quindora"_s, {3120, 6360, 2175, 375}, HighlightText, {}));
    c.push_back(credit(u"Label7"_s, u"Escola:"_s, {240, 6600, 855, 375}, Blue, CreditsFont));
    c.push_back(credit(u"Label8"_s, u"Projeto independente"_s, {1320, 6720, 3135, 255}, HighlightText, {}));
    c.push_back(credit(u"Label9"_s, u"Disciplina:"_s, {240, 6960, 1335, 375}, Blue, CreditsFont));
    c.push_back(credit(u"Label10"_s, u"Programação"_s, {1680, 7080, 3135, 255}, HighlightText, {}));
    c.push_back(credit(u"Label3"_s, u"2026/2027"_s, {1680, 7320, 1575, 375}, White, comic(11.25)));

    c.push_back(pictureButton(u"Command1"_s, {8160, 6600, 735, 735}, u"voltar.png"_s, u"Voltar"_s));

    help.tabOrder = {u"Command1"_s};
    return help;
}

} // namespace quindora
