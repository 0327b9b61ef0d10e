// The floors of the game's start-up: the least a Qt program does to draw what the title
// window shows, and a bare window showing its picture alone.
//   quindora-start-floor title|picture [--grab FILE]
#include "StartReport.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

using namespace Qt::StringLiterals;

// A button with its picture at its own size and its caption under it, as the game's.
class PictureButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        painter.drawControl(QStyle::CE_PushButtonBevel, option);
        const int top = (height() - picture_.height() - fontMetrics().height()) / 2;
        painter.setClipRect(rect().adjusted(2, 2, -2, -2));
        painter.drawPixmap((width() - picture_.width()) / 2, top, picture_);
        painter.drawItemText(QRect(0, top + picture_.height(), width(), fontMetrics().height()),
                             Qt::AlignHCenter | Qt::AlignTop, palette(), true, text(), QPalette::ButtonText);
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = rect().adjusted(2, 2, -2, -2);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }

private:
    QPixmap picture_{u":/pictures/jogar.gif"_s};
};

// The title window drawn with the least code: the picture and the line of text painted on
// the window, the picture button as the one widget, with the focus and its mark. Places and
// faces are the title window's.
class TitleFloor : public QWidget
{
public:
    TitleFloor()
    {
        setObjectName(u"floor"_s);
        setWindowTitle(u"Quindora"_s);
        resize(399, 298);
        font_.setPixelSize(24);
        font_.setBold(true);
        font_.setUnderline(true);

        auto *button = new PictureButton(u"Jogar"_s, this);
        QFont buttonFont(u"Comic Neue"_s);
        buttonFont.setPixelSize(16);
        buttonFont.setBold(true);
        buttonFont.setItalic(true);
        button->setFont(buttonFont);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setGeometry(24, 200, 97, 73);
        button->setFocus();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, picture_);
        painter.setFont(font_);
        painter.setPen(Qt::yellow);
        painter.drawText(QRect(16, 32, 313, 33), Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap,
                         u"Jogo \"Quindora\""_s);
    }

private:
    QPixmap picture_{u":/pictures/title.jpg"_s};
    QFont font_{u"Comic Neue"_s};
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2 || (std::strcmp(argv[1], "title") != 0 && std::strcmp(argv[1], "picture") != 0)) {
        std::fprintf(stderr, "usage: %s title|picture [--grab FILE]\n", argv[0]);
        return 2;
    }
    const bool title = std::strcmp(argv[1], "title") == 0;
    PaintWatch application(argc, argv);
    application.watch([](const QWidget *window) { return window->objectName() == QLatin1String("floor"); });

    std::unique_ptr<QWidget> window;
    if (title) {
        window = std::make_unique<TitleFloor>();
    } else {
        auto label = std::make_unique<QLabel>();
        label->setObjectName(u"floor"_s);
        label->setPixmap(QPixmap(u":/pictures/title.jpg"_s));
        window = std::move(label);
    }
    window->show();
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    window->activateWindow();
    reportStart(application, u"floor"_s, argc, argv);
}
