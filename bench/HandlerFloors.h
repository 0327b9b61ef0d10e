#pragma once

#include <QPushButton>
#include <QRect>
#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;

// A widget a click shows or hides: where it stands, and whether the click leaves it shown.
struct WidgetChange
{
    QRect place;
    bool shown;
};

// The floor of a handler that changes what one window shows: a bare window of that
// window's size whose button writes one text box and shows or hides as many widgets, at
// the same places, as the handler did.
class ButtonFloor : public QWidget
{
public:
    ButtonFloor(QSize size, QRect buttonPlace, QRect boxPlace);

    QPushButton *button() { return button_; }
    // What the next click is to show and hide; each widget is first set the other way.
    void setNextChanges(const std::vector<WidgetChange> &changes);

private:
    QLabel *labelAt(QRect place);

    QPushButton *button_;
    QLineEdit *box_;
    std::vector<QLabel *> labels_;
    std::vector<std::pair<QLabel *, bool>> next_;
    int clicks_ = 0;
};

// The floor of a handler that goes from one window to another: its button hides its
// window and shows a bare one of the given size.
class WindowSwitchFloor
{
public:
    WindowSwitchFloor(QSize fromSize, QRect buttonPlace, QSize toSize);

    QPushButton *button() { return button_; }
    QWidget &from() { return from_; }
    QWidget &to() { return to_; }
    // Back to the first window, as before the click.
    void goBack();

private:
    QWidget from_, to_;
    QPushButton *button_;
};
