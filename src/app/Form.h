#pragma once

#include "Controls.h"
#include "Layout.h"

#include <QFont>
#include <QHash>
#include <QWidget>

class QAbstractButton;

namespace forms {

// A window built from its layout. Its controls are reached by their names; the window
// neither moves nor stretches them when it is resized. Closed by its frame, it is only
// hidden: it keeps what it shows, and the runtime decides whether the program ends.
//
// Labels, images and picture boxes are light controls: the window draws them itself,
// behind its other controls, and they are no widgets of their own; a screen reader finds
// them through the window's accessible interface. The other controls are widgets, made
// when the window is first shown or one of them is first reached, so a window that exists
// but has not been seen yet (the board behind the title) costs little.
//
// The keyboard: a window first shown has the focus on its first button in the tab order;
// a button hidden while it has the focus hands it to the shown button at its place; Enter
// presses the focused button, as Space does.
class Form : public QWidget
{
    Q_OBJECT

public:
    explicit Form(FormLayout layout, QWidget *parent = nullptr);
    ~Form() override;

    QString name() const { return objectName(); }

    // The widget of a control that is not a light one; an unknown name raises the
    // runtime's error, as does the name of a label or image.
    QWidget *control(const QString &name);
    QAbstractButton *button(const QString &name);

    void setControlVisible(const QString &name, bool visible);
    void setText(const QString &name, const QString &text);

    // Any control, light ones included: where it stands, and whether it is shown on
    // this window (whether or not the window itself is shown).
    QRect place(const QString &name) const;
    bool shows(const QString &name);
    // A light control's caption and font, as it draws them.
    QString caption(const QString &name) const;
    QFont controlFont(const QString &name) const;

    void setVisible(bool visible) override;

    // The light controls, back to front.
    const std::vector<LightControl> &lightControls() const { return lights_; }

signals:
    void buttonClicked(const QString &button);
    // Emitted while the window is being closed, just before it is hidden.
    void closedByFrame(forms::Form *form);

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makeControls();
    void focusFirstButton();
    // Hands the focus on before `widget` is hidden, to the shown button at its place.
    void passFocusFrom(QWidget *widget);
    // The light control of that name, or null.
    const LightControl *findLight(const QString &name) const;
    const LightControl &light(const QString &name) const;

    FormLayout layout_;
    QColor backColour_;
    std::vector<LightControl> lights_; // back to front
    QHash<QString, QWidget *> controls_;
    bool made_ = false;
    bool shownBefore_ = false;
};

} // namespace forms
