#pragma once

#include <QColor>
#include <QStringView>

namespace forms {

// A colour written "&HXXXXXXXX&": 00BBGGRR for a plain colour, 800000NN for system
// colour NN. The system colours take the standard desktop scheme, so the windows look
// as designed whatever the desktop's theme. An unknown code gives an invalid colour.
QColor colour(QStringView code);

} // namespace forms
