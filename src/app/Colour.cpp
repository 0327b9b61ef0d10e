/*
 * Reads a colour code by its fixed length and bit masks, leaving system colours to a small table.
 */
#include "Colour.h"

namespace forms {

namespace {
QColor systemColour(int index)
{
    switch (index) {
    case 7:  // menu text
    case 18: // button text
        return Qt::black;
    case 14: // highlighted text
        return Qt::white;
    default:
        return {};
    }
}
} // namespace

QColor colour(QStringView code)
{
    if (!code.startsWith(u"&H") || !code.endsWith(u'&') || code.size() != 11)
        return {};
    bool ok = false;
    const quint32 value = code.mid(2, 8).toUInt(&ok, 16);
    if (!ok)
        return {};
    if ((value & 0xFF000000u) == 0x80000000u)
        return systemColour(int(value & 0xFFFFFFu));
    if ((value & 0xFF000000u) != 0)
        return {};
    // Red is the lowest byte, the reverse of the usual RRGGBB: "&H000080FF&" gives red 255, green
    // 128, blue 0.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace forms
