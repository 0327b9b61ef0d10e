#pragma once

#include <memory>

class QWidget;

// Clicks a widget at its centre as a player does. Offscreen, the press and release go to
// Qt as the platform would hand them over; on X they are made by the X server itself
// (XTest), so the time includes their way through the server and Qt's event reader.
class Clicker
{
public:
    virtual ~Clicker() = default;
    static std::unique_ptr<Clicker> forThisPlatform();

    // Makes the widget's window the active one, as the window a player is using, brings the
    // pointer over the widget and lets every window take in what that causes.
    virtual void pointAt(QWidget *widget) = 0;
    virtual void click(QWidget *widget) = 0;
    // Lets every window process what is pending, the display's answers included.
    virtual void settle() = 0;
    virtual const char *how() const = 0;
};
