#pragma once

#include "Layout.h"

#include <QHash>
#include <QWidget>

class QAbstractButton;

namespace forms {

// A window built from its layout. Its controls are reached by their names; the window
// neither moves nor stretches them when it is resized. Closed by its frame, it is only
// hidden: it keeps what it shows, and the runtime decides whether the program ends.
//
// The controls are made when the window is first shown or a control is first reached, so a
// window that exists but has not been seen yet (the board behind the title) costs little.
class Form : public QWidget
{
    Q_OBJECT

public:
    explicit Form(FormLayout layout, QWidget *parent = nullptr);

    QString name() const { return objectName(); }

    // The control of that name; an unknown name raises the runtime's error.
    QWidget *control(const QString &name);
    QAbstractButton *button(const QString &name);

    void setControlVisible(const QString &name, bool visible);
    void setText(const QString &name, const QString &text);

    void setVisible(bool visible) override;

signals:
    void buttonClicked(const QString &button);
    // Emitted while the window is being closed, just before it is hidden.
    void closedByFrame(forms::Form *form);

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void makeControls();

    FormLayout layout_;
    QColor backColour_;
    QHash<QString, QWidget *> controls_;
    bool made_ = false;
};

} // namespace forms
