// The picture buttons show their picture pixel for pixel: at its own size, centred across
// the face, cut off by the face's border, never scaled.
#include "support/GameRun.h"

#include "app/Pictures.h"

#include <QAbstractButton>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr int Border = 2; // the face lies inside the button's raised border

// Where the picture's top left corner lies on the button, with its left edge where centring
// puts it: the height at which every opaque pixel of the picture that lies on the face is
// the button's own pixel there. None if no height gives that, as when the picture is scaled.
std::optional<int> pictureTop(const QImage &button, const QImage &picture, int *compared)
{
    const QRect face = button.rect().adjusted(Border, Border, -Border, -Border);
    const int left = (button.width() - picture.width()) / 2;
    for (int top = -picture.height(); top < button.height(); ++top) {
        int same = 0;
        bool matches = true;
        for (int y = 0; matches && y < picture.height(); ++y) {
            for (int x = 0; matches && x < picture.width(); ++x) {
                const QPoint onButton(left + x, top + y);
                if (!face.contains(onButton) || qAlpha(picture.pixel(x, y)) != 255)
                    continue;
                matches = button.pixel(onButton) == picture.pixel(x, y);
                ++same;
            }
        }
        if (matches && same > picture.width() * picture.height() / 2) {
            *compared = same;
            return top;
        }
    }
    return std::nullopt;
}

} // namespace

class PictureButtonsTest : public QObject
{
    Q_OBJECT

private slots:
    void showsItsPictureAtItsOwnSize_data();
    void showsItsPictureAtItsOwnSize();
};

void PictureButtonsTest::showsItsPictureAtItsOwnSize_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("captioned");
    // 99 x 99 on a face of 101 x 93: cut off at the top and the foot.
    QTest::newRow("help button") << Board << u"Command5"_s << u"help.jpg"_s << false;
    // 45 x 48 on a face of 45 x 45.
    QTest::newRow("help window's back button") << Help << u"Command1"_s << u"voltar.png"_s << false;
    QTest::newRow("statistics window's back button") << Statistics << u"Command1"_s << u"voltar.png"_s << false;
    // 50 x 50 with "Jogar" under it.
    QTest::newRow("title's Jogar") << Title << u"Command1"_s << u"jogar.gif"_s << true;
}

void PictureButtonsTest::showsItsPictureAtItsOwnSize()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QString, picture);
    QFETCH(bool, captioned);

    GameRun run;
    QWidget *control = run.control(window, button);
    const QImage drawn = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage image = forms::picture(picture).toImage().convertToFormat(QImage::Format_ARGB32);

    int compared = 0;
    const std::optional<int> top = pictureTop(drawn, image, &compared);
    QVERIFY2(top, "the picture is not on the button at its own size, centred across it");
    if (!captioned) {
        QCOMPARE(*top, (drawn.height() - image.height()) / 2);
        // Taller than the face, the picture is cut off there: the border stays the button's.
        const QPoint at((drawn.width() - image.width()) / 2, *top);
        int covered = 0;
        for (int x = 0; x < image.width(); ++x)
            covered += drawn.pixel(at.x() + x, 0) == image.pixel(x, -at.y());
        QVERIFY(covered < image.width() / 2);
        return;
    }
    // The caption lies under the picture: the face there is not all one colour.
    const QRect under(Border, *top + image.height(), drawn.width() - 2 * Border,
                      drawn.height() - Border - (*top + image.height()));
    QVERIFY(under.height() > 0);
    const QImage caption = drawn.copy(under);
    bool written = false;
    for (int y = 0; !written && y < caption.height(); ++y) {
        for (int x = 0; !written && x < caption.width(); ++x)
            written = caption.pixel(x, y) != caption.pixel(0, 0);
    }
    QVERIFY2(written, "no caption under the picture");
    QVERIFY(*top < (drawn.height() - image.height()) / 2);
}

QTEST_MAIN(PictureButtonsTest)
#include "tst_picture_buttons.moc"
