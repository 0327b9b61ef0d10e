#pragma once

#include "Layout.h"

#include <QHash>
#include <QWidget>

class QAbstractButton;

namespace forms {

// A window built from its layout. Its controls are reached by their names; the window
// neither moves nor stretches them when it is resized. Closed by its frame, it is only
// hidden: it keeps what it shows, and the runtime decides whether the program ends.
class Form : public QWidget
{
    Q_OBJECT

public:
    explicit Form(const FormLayout &layout, QWidget *parent = nullptr);

    QString name() const { return objectName(); }

    // The control of that name; an unknown name raises the runtime's error.
    QWidget *control(const QString &name) const;
    QAbstractButton *button(const QString &name) const;

    void setControlVisible(const QString &name, bool visible);
    void setText(const QString &name, const QString &text);

signals:
    // Emitted while the window is being closed, just before it is hidden.
    void closedByFrame(forms::Form *form);

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QColor backColour_;
    QHash<QString, QWidget *> controls_;
};

} // namespace forms
