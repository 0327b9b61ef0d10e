#pragma once

#include "ScriptedDice.h"
#include "windows/Quindora.h"

#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <stdexcept>
#include <utility>

// The program's windows, by their names, and the board's three idle pictures.
inline const QString Board = QStringLiteral("Form1");
inline const QString Help = QStringLiteral("Form2");
inline const QString Statistics = QStringLiteral("Form3");
inline const QString Title = QStringLiteral("Form4");
inline const QStringList IdlePictures{QStringLiteral("Picture25"), QStringLiteral("Picture26"),
                                      QStringLiteral("Picture27")};

// The runtime errors that runs reported and their tests did not take, as "handler: error".
inline QStringList &unexpectedErrors()
{
    static QStringList errors;
    return errors;
}

// For a test class's cleanup(): no run of the test just done reported an error it did not ask for.
inline void verifyNoUnexpectedErrors()
{
    const QStringList errors = std::exchange(unexpectedErrors(), {});
    QVERIFY2(errors.isEmpty(), qPrintable(QStringLiteral("runtime errors: ") + errors.join(QStringLiteral("; "))));
}

// A fresh run of the game with scripted dice, played as a person would: a click lands on
// a shown window at the centre of where the control stands, so a hidden or covered
// control is not hit; what is shown is read off the widgets.
class GameRun
{
public:
    GameRun() : GameRun(new ScriptedDice) {}
    ~GameRun()
    {
        for (const forms::ReportedError &error : takeErrors())
            unexpectedErrors() << describe(error);
    }

    // A run whose dice come from another source; dice() is then not available.
    explicit GameRun(std::unique_ptr<forms::Random> random)
        : dice_(nullptr), program_(std::move(random))
    {
        program_.runtime().start();
    }

    ScriptedDice &dice() { return *dice_; }
    quindora::Quindora &program() { return program_; }
    quindora::Module1 &series() { return program_.series(); }
    forms::Runtime &runtime() { return program_.runtime(); }
    forms::Form &window(const QString &name) { return runtime().window(name); }
    QWidget *control(const QString &window, const QString &name) { return this->window(window).control(name); }

    void click(const QString &windowName, const QString &controlName)
    {
        forms::Form &form = window(windowName);
        if (!form.isVisible())
            throw std::logic_error(qPrintable(QStringLiteral("%1 is not shown, so %2 cannot be hit").arg(windowName, controlName)));
        const QPoint centre = form.place(controlName).center();
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, centre);
    }

    // Whether the control is shown on its window, whether or not the window is shown now.
    bool shown(const QString &window, const QString &name) { return this->window(window).shows(name); }
    bool windowShown(const QString &name) { return runtime().exists(name) && window(name).isVisible(); }

    QString text(const QString &window, const QString &box)
    {
        return qobject_cast<QLineEdit *>(control(window, box))->text();
    }

    // The board's 27 dice pictures that are shown, by name.
    QStringList shownPictures()
    {
        QStringList names;
        for (int n = 1; n <= 27; ++n) {
            const QString name = QStringLiteral("Picture%1").arg(n);
            if (shown(Board, name))
                names << name;
        }
        return names;
    }

    QStringList texts(const QString &window, const QStringList &boxes)
    {
        QStringList all;
        for (const QString &box : boxes)
            all << text(window, box);
        return all;
    }

    // The runtime errors reported since the last call, which the test thereby expects.
    std::vector<forms::ReportedError> takeErrors()
    {
        const std::vector<forms::ReportedError> &all = runtime().reportedErrors();
        std::vector<forms::ReportedError> taken(all.begin() + std::ptrdiff_t(errorsTaken_), all.end());
        errorsTaken_ = all.size();
        return taken;
    }

    static QString describe(const forms::ReportedError &error)
    {
        return error.handlerName + QStringLiteral(": ") + QString::fromStdString(forms::RuntimeError(error.kind).what());
    }

    void play() { click(Title, QStringLiteral("Command1")); }

    void throwDice(int dieA, int dieB1, int dieB2)
    {
        dice_->push(dieA, dieB1, dieB2);
        click(Board, QStringLiteral("Command2"));
    }

private:
    explicit GameRun(ScriptedDice *dice)
        : dice_(dice), program_(std::unique_ptr<forms::Random>(dice))
    {
        program_.runtime().start();
    }

    ScriptedDice *dice_; // owned by the program
    quindora::Quindora program_;
    std::size_t errorsTaken_ = 0;
};
