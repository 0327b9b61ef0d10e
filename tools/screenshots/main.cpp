// Drives the game's windows offscreen through a short series and saves each window as
// a PNG: title, board in the middle of a game, board with a result, help, statistics.
//   quindora-screenshots [folder]     (default: docs)

#include "windows/Quindora.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>

#include <cstdio>
#include <deque>

using namespace Qt::StringLiterals;

namespace {

// Throws the dice it is given, in the order A, B1, B2.
class GivenDice final : public forms::Random
{
public:
    void push(int a, int b1, int b2)
    {
        draws_.insert(draws_.end(), {(a - 0.5) / 12, (b1 - 0.5) / 6, (b2 - 0.5) / 6});
    }
    void reseed() override {}
    double draw() override
    {
        const double r = draws_.front();
        draws_.pop_front();
        return r;
    }

private:
    std::deque<double> draws_;
};

void click(forms::Runtime &runtime, const QString &window, const QString &button)
{
    runtime.window(window).button(button)->click();
}

bool save(forms::Runtime &runtime, const QString &window, const QDir &folder, const QString &file)
{
    const QString path = folder.filePath(file);
    if (!runtime.window(window).grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"docs"_s);
    if (!QDir().mkpath(folder.path()))
        return 1;

    auto *dice = new GivenDice;
    quindora::Quindora program{std::unique_ptr<forms::Random>(dice)};
    forms::Runtime &runtime = program.runtime();
    runtime.start();
    bool ok = save(runtime, u"Form4"_s, folder, u"title.png"_s);

    click(runtime, u"Form4"_s, u"Command1"_s);
    const int game[][3] = {{9, 4, 2}, {11, 6, 5}, {3, 2, 1}, {12, 5, 3}, {7, 3, 3}};
    for (const auto &t : game) {
        dice->push(t[0], t[1], t[2]);
        click(runtime, u"Form1"_s, u"Command2"_s);
    }
    ok = save(runtime, u"Form1"_s, folder, u"board.png"_s) && ok;

    for (int i = 0; i < 4; ++i) {
        dice->push(12, 4, 5);
        click(runtime, u"Form1"_s, u"Command2"_s);
    }
    dice->push(10, 2, 1); // 100 to 73: player A wins
    click(runtime, u"Form1"_s, u"Command2"_s);
    ok = save(runtime, u"Form1"_s, folder, u"board-result.png"_s) && ok;

    click(runtime, u"Form1"_s, u"Command5"_s);
    ok = save(runtime, u"Form2"_s, folder, u"help.png"_s) && ok;
    click(runtime, u"Form2"_s, u"Command1"_s);

    // Two more games, so that the statistics show a series: B wins, then A again.
    for (const auto &[a, b] : {std::pair{1, 6}, std::pair{12, 1}}) {
        click(runtime, u"Form1"_s, u"Command3"_s);
        for (int i = 0; i < 9; ++i) {
            dice->push(a, b, b);
            click(runtime, u"Form1"_s, u"Command2"_s);
        }
    }

    click(runtime, u"Form1"_s, u"Command6"_s);
    ok = save(runtime, u"Form3"_s, folder, u"statistics.png"_s) && ok;
    return ok ? 0 : 1;
}
