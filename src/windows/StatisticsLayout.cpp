/*
 * Describes the statistics window as plain data: a heading, counts on the left, percentages on the
 * right and a picture button to go back. The controls are pushed back to front, so the decoration
 * comes first and the button last. Text boxes and the tab order refer to other controls by name,
 * so renaming one means changing each mention of it.
 */
#include "LayoutParts.h"
#include "Layouts.h"

namespace quindora {

using namespace layout;
using forms::Alignment;

namespace {
const forms::Font HeadingFont = comic(14.25, true);

// Gives each label ButtonText behind its text, the colour of the window itself, so that the labels
// blend into it.
forms::Control statisticsLabel(const QString &name, const QString &caption, Box box, const QString &foreColor,
                               const forms::Font &font, Alignment alignment = Alignment::Centre)
{
    return label(name, caption, box, foreColor, ButtonText, font, alignment);
}
} // namespace

forms::FormLayout statisticsLayout()
{
    forms::FormLayout statistics{.name = u"Form3"_s, .caption = GameTitle, .width = 10095, .height = 7005,
                                 .backColor = ButtonText};
    auto &c = statistics.controls;

    // The decoration reaches past the window's right and bottom edges; the back button
    // lies over its left edge, in front of it.
    c.push_back(decoration(u"Image4"_s, {6360, 4320, 5355, 4020}));

    c.push_back(statisticsLabel(u"Label1"_s, u"Estatísticas do jogo"_s, {0, 240, 10095, 615}, Red, comic(18, true)));
    c.push_back(statisticsLabel(u"Label7"_s, u"N.º de Vitórias"_s, {720, 1560, 2655, 495}, Green, HeadingFont));
    c.push_back(statisticsLabel(u"Label12"_s, u"Jogador A:"_s, {840, 2160, 1695, 495}, Yellow, NameFont));
    c.push_back(statisticsLabel(u"Label13"_s, u"Jogador B:"_s, {840, 2760, 1695, 495}, Yellow, NameFont));
    c.push_back(statisticsLabel(u"Label4"_s, u"N.º Empates"_s, {600, 3720, 2655, 495}, Green, HeadingFont));
    c.push_back(statisticsLabel(u"Label3"_s, u"Nº de Jogos"_s, {720, 4800, 2415, 495}, Green, HeadingFont));
    c.push_back(statisticsLabel(u"Label2"_s, u"Frequências Relativas (%)"_s, {5520, 1440, 3615, 495}, Green,
                                HeadingFont, Alignment::Left));
    c.push_back(statisticsLabel(u"Label6"_s, u"Vitórias do Jogador A:"_s, {5520, 2040, 2415, 615}, Yellow, NameFont));
    c.push_back(statisticsLabel(u"Label9"_s, u"Vitórias do Jogador B:"_s, {5520, 2760, 2415, 615}, Yellow, NameFont));
    c.push_back(statisticsLabel(u"Label5"_s, u"Empates:"_s, {6720, 3600, 1335, 495}, Yellow, NameFont));

    // The last list names the labels whose captions together name the box for a screen reader:
    // Label7 and Label12 make "N.º de Vitórias, Jogador A:". The heading goes first.
    c.push_back(textBox(u"Text3"_s, {2520, 2160, 735, 375}, u"0"_s, {u"Label7"_s, u"Label12"_s}));
    c.push_back(textBox(u"Text4"_s, {2520, 2760, 735, 405}, u"0"_s, {u"Label7"_s, u"Label13"_s}));
    c.push_back(textBox(u"Text5"_s, {2520, 4320, 735, 375}, u"0"_s, {u"Label4"_s}));
    c.push_back(textBox(u"Text9"_s, {2520, 5400, 735, 375}, u"0"_s, {u"Label3"_s}));
    c.push_back(textBox(u"Text1"_s, {8160, 2040, 735, 375}, u"0"_s, {u"Label2"_s, u"Label6"_s}));
    c.push_back(textBox(u"Text2"_s, {8160, 2760, 735, 375}, u"0"_s, {u"Label2"_s, u"Label9"_s}));
    c.push_back(textBox(u"Text6"_s, {8160, 3600, 735, 375}, u"0"_s, {u"Label2"_s, u"Label5"_s}));

    c.push_back(pictureButton(u"Command1"_s, {5760, 6000, 735, 735}, u"voltar.png"_s, u"Voltar"_s));

    // Tab follows neither the places nor the order above: the percentages of A and B come first,
    // then the button, the counts, and the percentage of ties last.
    statistics.tabOrder = {u"Text1"_s, u"Text2"_s, u"Command1"_s, u"Text3"_s,
                           u"Text4"_s, u"Text9"_s, u"Text5"_s,    u"Text6"_s};
    return statistics;
}

} // namespace quindora
