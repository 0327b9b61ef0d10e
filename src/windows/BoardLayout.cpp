/*
 * Describes the board window as plain data: small builders fill in what a group of controls has in
 * common, and boardLayout() appends their results to one list and then sets the tab order. No
 * widget is made here. Controls refer to one another by name, in the text boxes' label lists and
 * in the tab order, so a renamed control has to be changed there too. Places and sizes are in
 * twips, 15 to a pixel.
 */
#include "LayoutParts.h"
#include "Layouts.h"

namespace quindora {

using namespace layout;
using forms::Control;
using forms::ControlKind;

namespace {

const forms::Font ButtonFont{u"MS Sans Serif"_s, 8.25, true};
const forms::Font PlayerFont = comic(12);
// The second argument underlines the text. 15.75 points come to 21 pixels at 96 dots per inch
// (15.75 * 96 / 72).
const forms::Font HeadingFont = comic(15.75, true);

// The captioned buttons share one size, 1575 by 615 twips, which is 105 by 41 pixels.
Control button(const QString &name, const QString &caption, int left, int top, bool visible = true)
{
    return {.kind = ControlKind::CommandButton, .name = name, .left = left, .top = top, .width = 1575,
            .height = 615, .caption = caption, .font = ButtonFont, .visible = visible};
}

Control boardLabel(const QString &name, const QString &caption, Box box, const QString &foreColor,
                   const forms::Font &font)
{
    // ButtonText serves as the background here: it is black like the board, so the label's box
    // does not stand out from it.
    return label(name, caption, box, foreColor, ButtonText, font);
}

// The faces of one die lie on top of one another, hidden until a throw shows one.
// `die` names the die for a screen reader, followed by the value its face shows.
void addFaces(std::vector<Control> &controls, int firstNumber, int faces, const QString &pictureStem, int left,
              const QString &die)
{
    for (int value = 1; value <= faces; ++value) {
        // Picture numbers run on from die to die: with firstNumber 13, value 6 gives Picture18,
        // and the next die starts at 19. The die's name is filled in before the value, so it must
        // hold no place marker such as %1, or the value would land there instead.
        controls.push_back({.kind = ControlKind::PictureBox, .name = u"Picture%1"_s.arg(firstNumber + value - 1),
                            .left = left, .top = 1200, .width = 1335, .height = 1215,
                            .picture = pictureStem.arg(value), .visible = false,
                            .accessibleName = u"%1: %2"_s.arg(die).arg(value)});
    }
}

Control idlePicture(const QString &name, Box box, const QString &picture, const QString &shows,
                    bool autoSize = false)
{
    return {.kind = ControlKind::PictureBox, .name = name, .left = box.left, .top = box.top, .width = box.width,
            .height = box.height, .picture = picture, .autoSize = autoSize, .accessibleName = shows};
}

// A screen reader reads the banner's words, which are drawn in its picture.
Control banner(const QString &name, const QString &picture, const QString &words)
{
    return {.kind = ControlKind::Image, .name = name, .left = 7320, .top = 3720, .width = 6135, .height = 1035,
            .picture = picture, .visible = false, .accessibleName = words};
}


} // namespace

forms::FormLayout boardLayout()
{
    forms::FormLayout board{.name = u"Form1"_s, .caption = GameTitle, .width = 14490, .height = 9420,
                            .backColor = u"&H00000000&"_s};
    auto &c = board.controls;

    c.push_back(button(u"Command4"_s, u"Sair"_s, 240, 1080));
    c.push_back(button(u"Command1"_s, u"Novo Jogo"_s, 240, 2280));
    c.push_back(pictureButton(u"Command5"_s, {240, 3840, 1575, 1455}, u"help.jpg"_s, u"Ajuda"_s));
    c.push_back(button(u"Command2"_s, u"Lançar Dados"_s, 3840, 3840));
    // Takes the same place as Command2 and starts hidden, so only one of the two is seen at first.
    // Code that shows one has to hide the other.
    c.push_back(button(u"Command3"_s, u"Nova Jogada"_s, 3840, 3840, false));
    c.push_back(button(u"Command6"_s, u"Terminar Jogo"_s, 3840, 4680));

    c.push_back(textBox(u"Text1"_s, {11520, 1800, 975, 375}, {}, {u"Label3"_s, u"Label4"_s}));
    c.push_back(textBox(u"Text2"_s, {11520, 2400, 975, 405}, {}, {u"Label3"_s, u"Label5"_s}));
    // The series totals start at 0, while the two score boxes above start empty.
    c.push_back(textBox(u"Text3"_s, {2040, 6960, 975, 375}, u"0"_s, {u"Label7"_s, u"Label6"_s}));
    c.push_back(textBox(u"Text4"_s, {2040, 7560, 975, 375}, u"0"_s, {u"Label7"_s, u"Label8"_s}));
    // Text6 shows the ties and Text5 the games: the numbers in the names do not follow the places
    // from left to right.
    c.push_back(textBox(u"Text6"_s, {4560, 6960, 975, 375}, u"0"_s, {u"Label11"_s}));
    c.push_back(textBox(u"Text5"_s, {7200, 6960, 975, 375}, u"0"_s, {u"Label10"_s}));

    c.push_back(boardLabel(u"Label1"_s, u"Jogador A"_s, {2160, 600, 2055, 495}, Yellow, PlayerFont));
    c.push_back(boardLabel(u"Label2"_s, u"Jogador B"_s, {5160, 600, 3735, 375}, Yellow, PlayerFont));
    c.push_back(boardLabel(u"Label3"_s, u"Pontuação"_s, {9960, 1080, 1815, 495}, Red, HeadingFont));
    c.push_back(boardLabel(u"Label4"_s, u"Jogador A:"_s, {9720, 1800, 1815, 495}, Yellow, NameFont));
    c.push_back(boardLabel(u"Label5"_s, u"Jogador B:"_s, {9720, 2400, 1815, 495}, Yellow, NameFont));
    c.push_back(boardLabel(u"Label7"_s, u"Nº de vitórias"_s, {240, 6120, 2655, 495}, Green, HeadingFont));
    c.push_back(boardLabel(u"Label6"_s, u"Jogador A:"_s, {240, 6960, 1815, 495}, Yellow, NameFont));
    c.push_back(boardLabel(u"Label8"_s, u"Jogador B:"_s, {240, 7560, 1815, 495}, Yellow, NameFont));
    c.push_back(boardLabel(u"Label11"_s, u"Empates"_s, {3840, 6120, 2655, 495}, Green, HeadingFont));
    c.push_back(boardLabel(u"Label10"_s, u"N.º de Jogos"_s, {6720, 6120, 2655, 495}, Green, HeadingFont));

    addFaces(c, 1, 12, u"face-a-%1.bmp"_s, 2400, u"Dado do jogador A"_s);
    addFaces(c, 13, 6, u"face-b-%1.bmp"_s, 5640, u"Primeiro dado do jogador B"_s);
    addFaces(c, 19, 6, u"face-b-%1.bmp"_s, 7080, u"Segundo dado do jogador B"_s);
    // Each idle picture lies in front of the faces of its die and covers them.
    c.push_back(idlePicture(u"Picture27"_s, {2160, 1080, 2085, 1875}, u"dodecahedron.jpg"_s,
                            u"Dado de doze faces do jogador A, por lançar"_s, true));
    // This box ends at 5160 + 1815 = 6975, exactly where the faces end (5640 + 1335), so a
    // narrower one would uncover their right edge.
    c.push_back(idlePicture(u"Picture25"_s, {5160, 1080, 1815, 1935}, u"die-line-1.jpg"_s,
                            u"Primeiro dado do jogador B, por lançar"_s));
    c.push_back(idlePicture(u"Picture26"_s, {7080, 1080, 1815, 1935}, u"die-line-2.jpg"_s,
                            u"Segundo dado do jogador B, por lançar"_s));

    // The three banners share one place and start hidden, so a new result must not leave an
    // earlier banner showing.
    c.push_back(banner(u"Image1"_s, u"banner-a.bmp"_s, u"Jogador A venceu!"_s));
    c.push_back(banner(u"Image2"_s, u"banner-b.bmp"_s, u"Jogador B venceu!"_s));
    c.push_back(banner(u"Image3"_s, u"banner-tie.bmp"_s, u"Empate!!!"_s));
    c.push_back(decoration(u"Image4"_s, {9120, 5400, 5355, 4020}));

    // Covers the faces of all three dice, 12 + 6 + 6 = 24; the count has to follow the numbers
    // given to addFaces() above.
    for (int n = 1; n <= 24; ++n)
        board.tabOrder << u"Picture%1"_s.arg(n);
    // The other buttons, boxes and pictures follow in an order of their own, which matches neither
    // their places nor the list above.
    board.tabOrder << u"Command2"_s << u"Text1"_s << u"Text2"_s << u"Picture25"_s << u"Picture26"_s
                   << u"Command1"_s << u"Picture27"_s << u"Command3"_s << u"Command4"_s << u"Text3"_s
                   << u"Text4"_s << u"Text5"_s << u"Command5"_s << u"Command6"_s << u"Text6"_s;
    return board;
}

} // namespace quindora
