/*
 * Carries the board's actions out on the window and the series state. ThrowDice takes the same
 * rule steps as PlayThrow, but updates controls between them. A finished game leaves Command3 in
 * place of Command2 until NextGame restores the idle board and clears the scores.
 */
#include "Quindora.h"

#include "app/NumberText.h"
#include "rules/Throw.h"

namespace quindora {

using namespace Qt::StringLiterals;
using forms::toText;

namespace {
constexpr int FirstFaceOfB1 = 13;
constexpr int FirstFaceOfB2 = 19;
constexpr int FaceCount = 24;    // Picture1 to Picture24
constexpr int PictureCount = 27; // the faces, then the 3 idle pictures

QString picture(int number)
{
    return u"Picture%1"_s.arg(number);
}

QString bannerOf(GameResult result)
{
    switch (result) {
    case GameResult::PlayerAWon:
        return u"Image1"_s;
    case GameResult::PlayerBWon:
        return u"Image2"_s;
    case GameResult::Tie:
    case GameResult::Undecided:
        break;
    }
    return u"Image3"_s;
}
} // namespace

void Quindora::ThrowDice()
{
    forms::Form &form = board();
    const Dice dice = drawDice(*random_);

    // Clears the previous throw's faces as well as the idle pictures, which would cover the new
    // ones.
    for (int n = 1; n <= PictureCount; ++n)
        form.setControlVisible(picture(n), false);
    form.setControlVisible(picture(dice.DieA), true);
    // With DieB1 at 4 this is 13 - 1 + 4, Picture16; the same roll on DieB2 is Picture22.
    form.setControlVisible(picture(FirstFaceOfB1 - 1 + dice.DieB1), true);
    form.setControlVisible(picture(FirstFaceOfB2 - 1 + dice.DieB2), true);

    addToScores(module1_, dice);
    form.setText(u"Text1"_s, toText(module1_.ScoreA));
    form.setText(u"Text2"_s, toText(module1_.ScoreB));

    const GameResult result = decideResult(module1_);
    if (result != GameResult::Undecided) {
        // The banner and buttons change before the count, so if a tie overflows they stay changed
        // while the boxes below keep their old text.
        form.setControlVisible(bannerOf(result), true);
        form.setControlVisible(u"Command3"_s, true);
        form.setControlVisible(u"Command2"_s, false);
        countResult(module1_, result); // a tie past the limit stops the throw here
    }

    form.setText(u"Text3"_s, toText(module1_.WinsA));
    form.setText(u"Text4"_s, toText(module1_.WinsB));
    form.setText(u"Text6"_s, toText(module1_.Ties));
    // Games counts finished games, so its box changes with a result only.
    if (result != GameResult::Undecided)
        form.setText(u"Text5"_s, toText(module1_.Games));
}

void Quindora::showIdleBoard()
{
    forms::Form &form = board();
    for (int n : {27, 25, 26})
        form.setControlVisible(picture(n), true);
    for (int n = 1; n <= FaceCount; ++n)
        form.setControlVisible(picture(n), false);
    for (const QString &banner : {u"Image1"_s, u"Image2"_s, u"Image3"_s})
        form.setControlVisible(banner, false);
    // Only the scores restart; wins, ties and games run on through the series.
    module1_.ScoreA = 0;
    module1_.ScoreB = 0;
}

void Quindora::emptyScoreBoxes()
{
    // The boxes go blank, not to 0, until the next throw fills them.
    board().setText(u"Text1"_s, {});
    board().setText(u"Text2"_s, {});
}

void Quindora::NextGame()
{
    showIdleBoard();
    emptyScoreBoxes();
    board().setControlVisible(u"Command2"_s, true);
    board().setControlVisible(u"Command3"_s, false);
}

void Quindora::QuitProgram()
{
    runtime_.end();
}

} // namespace quindora
