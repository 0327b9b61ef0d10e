/*
 * Does little more than the visible result of a click requires, as a yardstick for the game's
 * handlers. ButtonFloor has to be given its changes through setNextChanges before each click.
 * WindowSwitchFloor swaps two windows and is put back with goBack.
 */
#include "HandlerFloors.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

ButtonFloor::ButtonFloor(QSize size, QRect buttonPlace, QRect boxPlace)
    : button_(new QPushButton(QStringLiteral("Floor"), this)), box_(new QLineEdit(this))
{
    setObjectName(QStringLiteral("ButtonFloor"));
    resize(size);
    button_->setGeometry(buttonPlace);
    box_->setGeometry(boxPlace);
    box_->setReadOnly(true);
    connect(button_, &QPushButton::clicked, this, [this] {
        // The count makes the text differ on every click, so the box always has something new to
        // paint.
        box_->setText(QString::number(++clicks_));
        for (const auto &[label, shown] : next_)
            label->setVisible(shown);
    });
}

QLabel *ButtonFloor::labelAt(QRect place)
{
    // A label is made once for each place and then reused; as setNextChanges asks for it, the
    // making falls before the click.
    for (QLabel *label : labels_) {
        if (label->geometry() == place)
            return label;
    }
    auto *label = new QLabel(this);
    QPixmap picture(place.size());
    picture.fill(Qt::gray);
    label->setPixmap(picture);
    label->setGeometry(place);
    labels_.push_back(label);
    button_->raise(); // where the game's buttons change, the labels lie under the floor's own

    return label;
}

void ButtonFloor::setNextChanges(const std::vector<WidgetChange> &changes)
{
    next_.clear();
    for (const WidgetChange &change : changes) {
        QLabel *label = labelAt(change.place);
        // A widget the click is to show is hidden now, and the other way round, so the click has a
        // real change to make.
        label->setVisible(!change.shown);
        next_.emplace_back(label, change.shown);
    }
}

WindowSwitchFloor::WindowSwitchFloor(QSize fromSize, QRect buttonPlace, QSize toSize)
    : button_(new QPushButton(QStringLiteral("Floor"), &from_))
{
    from_.setObjectName(QStringLiteral("SwitchFloorFrom"));
    to_.setObjectName(QStringLiteral("SwitchFloorTo"));
    from_.resize(fromSize);
    to_.resize(toSize);
    button_->setGeometry(buttonPlace);
    QObject::connect(button_, &QPushButton::clicked, &from_, [this] {
        from_.hide();
        to_.show();
        to_.activateWindow(); // the keys go to the window shown, as the game's do
    });
}

void WindowSwitchFloor::goBack()
{
    to_.hide();
    from_.show();
}
